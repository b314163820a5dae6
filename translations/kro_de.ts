<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Kromark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V 1.1 b4, September 12, 1995</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnchorNameDialog</name>
    <message>
        <source>Anchor Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a Name for the Anchor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseFontDialog</name>
    <message>
        <source>Base Font Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowseReference</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckItems</name>
    <message>
        <source>&amp;Check Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the page&apos;s markup and list what is wrong with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next place the check found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the previous place the check found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the page in the web browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Page messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Page: checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Page: no problems found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Page: %1 errors, %2 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: option &apos;%2&apos; needs a value (see &apos;%1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefinitionListDialog</name>
    <message>
        <source>Definition List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Make Def. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Add Item  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Edit Item  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device or a pipe, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s attributes could not be kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be flushed to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be put in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no room for a copy of the old content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the old content may be written neither beside the file nor in the recovery folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy of the old content could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no room for the new content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The old content is kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME names a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be made private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file may not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditingItems</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text in the current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the next place of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the previous place of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace text in the current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the cursor to a line of the current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Markup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tags, attributes and entities in colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodingCommands</name>
    <message>
        <source>KRO does not know the charset &quot;%1&quot;, or cannot keep HTML in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page has not been saved yet, so there is no file to read again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the file again as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Reading the file again loses the changes made since it was last saved.
Reopen it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
This file is not all valid %2 text; it stays as it was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read again as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the page as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page declares its charset as &quot;%1&quot;.
The declaration will say &quot;%2&quot;, and the page is saved in %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodingDialog</name>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodingItems</name>
    <message>
        <source>Reopen with &amp;Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the page&apos;s file again in another charset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save with E&amp;ncoding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current file in another charset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtendedCharacterDialog</name>
    <message>
        <source>Extended Character Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChannels</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device or a pipe, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown kind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Sorry - this file is too large for KRO to display at this time.  Try splitting the file into smaller pieces, then working on each piece seperatly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page has a line over %1 characters and shows its markup uncoloured (Edit, Colour Markup).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page is over %1 MB and shows its markup uncoloured (Edit, Colour Markup).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file (%1) is too large to open in the memory available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.*)     All files|*.*|(*.htm) HTML Page|*.htm|(*.txt)   Text|*.txt;*.doc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This file already exists.
Replace existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This file has been changed by another program since it was opened or last saved.
Replace it with this page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
This file has a line of %2 MB. KRO shows lines of up to %3 MB: break the line into shorter ones (another tool can wrap it, or format the page) and open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declared charset %1 does not fit this file; read as Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved in %1: %n character(s) it cannot hold written as &amp;#N;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have already opened this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This file does not exist.
Create the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be printed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>skipped: changed by another program since it was searched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: cannot be decoded without loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindInFilesDialog</name>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (ECMAScript)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace in Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This is not a valid regular expression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindInFilesDock</name>
    <message>
        <source>Found in Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searched %1 of %2 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced in %1 of %2 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing the files in %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this folder cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches in %2 of %3 files searched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the first %1 are listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing replaced: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1 matches in %2 files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replaced in the open page, not saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replaced in %2 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 files skipped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontSizeDialog</name>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative to Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoToLineDialog</name>
    <message>
        <source>Go to Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line number (1 - %1):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadingDialog</name>
    <message>
        <source>Headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Size 1   (Largest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Size 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Size 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Size 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Size 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Size 6   (Smallest)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kromark Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type a keyword:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;opics found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Image Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browsers that can&apos;t display images will show this text in the image&apos;s place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Around Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allignment Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG,GIF (*.JPG *.GIF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsertTags</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceService</name>
    <message>
        <source>Only the session&apos;s user may open files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemListDialog</name>
    <message>
        <source>List Creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Move Left </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Add Line  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Edit Line  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Type Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnumbered List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers      1..2..3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters         A..B..C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters         a..b..c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roman         I..II..III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roman         i..ii..iii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Index :  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullet of the outermost list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullet of a second-level list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullet of a deeper list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineBreakDialog</name>
    <message>
        <source>Line Break Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Line Break with &apos;Floating Images&apos;? (Image Allignment = &apos;left&apos; or &apos;right&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Line Break with Floating Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Text down to below an Image on which margin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkCheck</name>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no anchor %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this page cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkCheckDock</name>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked %1 of %2 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing the pages in %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this folder cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2; %3 to other services not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>references</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save List As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkEditorDialog</name>
    <message>
        <source>Link Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WWW Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local To My Hard Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Pages (*.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents (*.txt *.doc)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalAnchorsDialog</name>
    <message>
        <source>Local Anchors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Add  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this Anchor?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display More Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Fewer Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRO - Kromark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Existing Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Current Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current file under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Copy As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change printer setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected item to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste contents of clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile all windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade all windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange minimized windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the help contents screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search help file for a topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on using the help system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show program information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Memo</name>
    <message>
        <source>There is not enough memory for this change. The page is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modal</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoreWindowsDialog</name>
    <message>
        <source>Select Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewAnchorDialog</name>
    <message>
        <source>Add Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Anchor Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewPageDialog</name>
    <message>
        <source>New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating a new HTML page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the TITLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the HEADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must specify a Title for your document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherServiceDialog</name>
    <message>
        <source>Other Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutlineModel</name>
    <message>
        <source>Headings (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchors (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 without text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(image without source)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of &lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageColoursDialog</name>
    <message>
        <source>Colour Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Image in Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPGs,GIFs (*.JPG *.GIF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageCommand</name>
    <message>
        <source>Insert Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert an Image into the Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Ruled Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button: Insert a Ruled Line Across the Page.  Right Button: Edit Default Line Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Definition List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the Selected Text into a Definition List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Item List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the Selected Text into an Unnumbered, Numbered or Directory List, or into a Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Colour of the Background, Text and Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Selected Text an Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a Link to Another Document, a Local Anchor, or to an Animation or Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Line Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a Line Break (CR) at Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a Paragraph Break (Empty Line) at Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button: Make Selected Text into a Heading.  Right Button: Edit Default Heading Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text Centered on the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text in Bold Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text in Italics Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text in Underline Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Flashing Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as Flashing Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as an Example of Code. (Monospaced font)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Preformatted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the Selected Text into Preformatted, monospaced text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as a Quotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as a mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove HTML Tags from the Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Emphasized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as Emphasied Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as Strong Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as Sample Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as a Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Typewriter-Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as Typewriter Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Citation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Selected Text as a Name or Title of a cited work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the Selected Text into a Comment.  The Web Browser will not display Commented Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make No-Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force the Selected Text to be displayed Without any Line Breaks (No-Breaks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Word-Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert an optional line break (CR).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Font Size of the text following this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Base Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Base (default) Font Size of the text folowing this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Extended Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button: Insert a Extended Character into the text.  Right Button: Change current Extended Character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFileWatch</name>
    <message>
        <source>
This file is open in another Kromark window too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted or moved: %1, by another program; the page keeps its text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This file has been changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload, losing your changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file could not be reloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloaded: %1, changed by another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>Page source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to save changes to document &quot;%1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 (%2, encoding &quot;%3&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsaved changes to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the content of %1 from before a save that did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — the file on disk is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRO did not end properly last time. These pages had changes that were not saved:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Open them again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discarding deletes these for good:
%1

These files are deleted:
%2

Delete them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These recovery files name an encoding that this version of KRO does not know, so their pages are not offered. The files are kept:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recovery::PageRecovery</name>
    <message>
        <source>Crash recovery is not keeping your changes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash recovery cannot keep copies of your unsaved changes, so a crash would lose them: save your pages.
%1
%2
Copies kept before stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuledLineDialog</name>
    <message>
        <source>Rule Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Bar (No Shadow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveReminderDialog</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text typed while the reminder is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been at least %1 minutes since you last saved this file.  Do you wish to save it now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Invalid regular expression: %1 at position %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search went on from the top of the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search went on from the bottom of the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more matches below; F3 again continues from the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more matches above; Shift+F3 again continues from the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 replacement made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replacements made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the search bar (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole wor&amp;ds only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (ECMAScript)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap ar&amp;ound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteItems</name>
    <message>
        <source>Check &amp;Links in Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check every link of the pages in a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in &amp;Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text in the files of a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace in F&amp;iles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace text in the files of a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Links in Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizeScaleDialog</name>
    <message>
        <source>Smallest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagAssistant</name>
    <message>
        <source>The cursor is not in a tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no end tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No element holds the selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewInBrowser</name>
    <message>
        <source>The copy of the page for the browser could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser was found to show the page.
Set one as the desktop&apos;s default web browser, or name it in the BROWSER environment variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WritingItems</name>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete &amp;Closing Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete the end tag of the open element when &quot;&lt;/&quot; is typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tags &amp;Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the end tag after the cursor when a start tag is typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Matching Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the cursor to the other tag of the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the element around the cursor; again, the one around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page &amp;Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the headings, anchors and images of the page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
