<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Kromark</source>
        <translation>Über Kromark</translation>
    </message>
    <message>
        <source>V 1.1 b4, September 12, 1995</source>
        <translation>V 1.1 b4, 12. September 1995</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Lizenz: GNU GPL, Version 3 oder neuer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AnchorNameDialog</name>
    <message>
        <source>Anchor Name</source>
        <translation>Ankername</translation>
    </message>
    <message>
        <source>Please enter a Name for the Anchor</source>
        <translation>Bitte geben Sie einen Namen für den Anker ein</translation>
    </message>
</context>
<context>
    <name>BaseFontDialog</name>
    <message>
        <source>Base Font Size</source>
        <translation>Basisschriftgröße</translation>
    </message>
</context>
<context>
    <name>BrowseReference</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>CheckItems</name>
    <message>
        <source>&amp;Check Page</source>
        <translation>Seite &amp;prüfen</translation>
    </message>
    <message>
        <source>Check the page&apos;s markup and list what is wrong with it</source>
        <translation>Das Markup der Seite prüfen und die Fehler auflisten</translation>
    </message>
    <message>
        <source>&amp;Next Message</source>
        <translation>&amp;Nächste Meldung</translation>
    </message>
    <message>
        <source>Go to the next place the check found</source>
        <translation>Zur nächsten Fundstelle der Prüfung gehen</translation>
    </message>
    <message>
        <source>&amp;Previous Message</source>
        <translation>&amp;Vorherige Meldung</translation>
    </message>
    <message>
        <source>Go to the previous place the check found</source>
        <translation>Zur vorherigen Fundstelle der Prüfung gehen</translation>
    </message>
    <message>
        <source>&amp;View in Browser</source>
        <translation>Im &amp;Browser anzeigen</translation>
    </message>
    <message>
        <source>Show the page in the web browser</source>
        <translation>Die Seite im Webbrowser anzeigen</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check Page</source>
        <translation>Seite prüfen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Check Page messages</source>
        <translation>Meldungen der Seitenprüfung</translation>
    </message>
    <message>
        <source>Check Page: checking...</source>
        <translation>Seite prüfen: wird geprüft …</translation>
    </message>
    <message>
        <source>Check Page: no problems found</source>
        <translation>Seite prüfen: keine Probleme gefunden</translation>
    </message>
    <message>
        <source>Check Page: %1 errors, %2 warnings</source>
        <translation>Seite prüfen: %1 Fehler, %2 Warnungen</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: option &apos;%2&apos; needs a value (see &apos;%1 --help&apos;)</source>
        <translation>%1: Option „%2“ braucht einen Wert (siehe „%1 --help“)</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 --help&apos;)</source>
        <translation>%1: unbekannte Option „%2“ (siehe „%1 --help“)</translation>
    </message>
</context>
<context>
    <name>DefinitionListDialog</name>
    <message>
        <source>Definition List</source>
        <translation>Definitionsliste</translation>
    </message>
    <message>
        <source>Make Term</source>
        <translation>Als Begriff</translation>
    </message>
    <message>
        <source> Make Def. </source>
        <translation> Als Def. </translation>
    </message>
    <message>
        <source>  Add Item  </source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source> Edit Item  </source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Begriff</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device or a pipe, not a regular file.</source>
        <translation>Es ist ein Gerät oder eine Pipe, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The link could not be read</source>
        <translation>Die Verknüpfung konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file could not be created</source>
        <translation>Die Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The file&apos;s attributes could not be kept</source>
        <translation>Die Attribute der Datei konnten nicht erhalten werden</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be kept</source>
        <translation>Die Zugriffsrechte der Datei konnten nicht erhalten werden</translation>
    </message>
    <message>
        <source>The file could not be flushed to disk</source>
        <translation>Die Datei konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>The file could not be put in place</source>
        <translation>Die Datei konnte nicht an ihren Platz gebracht werden</translation>
    </message>
    <message>
        <source>There is no room for a copy of the old content</source>
        <translation>Für eine Kopie des alten Inhalts ist kein Platz</translation>
    </message>
    <message>
        <source>A copy of the old content may be written neither beside the file nor in the recovery folder</source>
        <translation>Eine Kopie des alten Inhalts darf weder neben der Datei noch im Wiederherstellungsordner geschrieben werden</translation>
    </message>
    <message>
        <source>The copy of the old content could not be written</source>
        <translation>Die Kopie des alten Inhalts konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file could not be opened for writing</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>There is no room for the new content</source>
        <translation>Für den neuen Inhalt ist kein Platz</translation>
    </message>
    <message>
        <source>
The old content is kept in %1.</source>
        <translation>
Der alte Inhalt ist in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME names a folder.</source>
        <translation>Weder XDG_STATE_HOME noch HOME nennt einen Ordner.</translation>
    </message>
    <message>
        <source>The folder could not be made</source>
        <translation>Der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>It is not a folder.</source>
        <translation>Es ist kein Ordner.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>Er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>It could not be made private</source>
        <translation>Er konnte nicht privat gemacht werden</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file may not be written</source>
        <translation>Die Datei darf nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>EditingItems</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>Find text in the current page</source>
        <translation>Text in der aktuellen Seite suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find the next place of the text</source>
        <translation>Die nächste Stelle des Textes suchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Find the previous place of the text</source>
        <translation>Die vorherige Stelle des Textes suchen</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Ersetzen …</translation>
    </message>
    <message>
        <source>Replace text in the current page</source>
        <translation>Text in der aktuellen Seite ersetzen</translation>
    </message>
    <message>
        <source>Go to Line...</source>
        <translation>Gehe zu Zeile …</translation>
    </message>
    <message>
        <source>Move the cursor to a line of the current page</source>
        <translation>Den Cursor in eine Zeile der aktuellen Seite setzen</translation>
    </message>
    <message>
        <source>Colour Markup</source>
        <translation>Markup einfärben</translation>
    </message>
    <message>
        <source>Show tags, attributes and entities in colour</source>
        <translation>Tags, Attribute und Entitäten farbig darstellen</translation>
    </message>
</context>
<context>
    <name>EncodingCommands</name>
    <message>
        <source>KRO does not know the charset &quot;%1&quot;, or cannot keep HTML in it.</source>
        <translation>KRO kennt den Zeichensatz „%1“ nicht oder kann HTML darin nicht speichern.</translation>
    </message>
    <message>
        <source>This page has not been saved yet, so there is no file to read again.</source>
        <translation>Diese Seite wurde noch nicht gespeichert, es gibt also keine Datei, die erneut gelesen werden könnte.</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>Mit Zeichenkodierung erneut öffnen</translation>
    </message>
    <message>
        <source>Read the file again as:</source>
        <translation>Die Datei erneut lesen als:</translation>
    </message>
    <message>
        <source>%1
Reading the file again loses the changes made since it was last saved.
Reopen it?</source>
        <translation>%1
Beim erneuten Lesen gehen die Änderungen seit dem letzten Speichern verloren.
Erneut öffnen?</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Diese Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1
This file is not all valid %2 text; it stays as it was read.</source>
        <translation>%1
Diese Datei ist nicht durchweg gültiger %2-Text; sie bleibt, wie sie gelesen wurde.</translation>
    </message>
    <message>
        <source>Read again as %1.</source>
        <translation>Erneut gelesen als %1.</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>Mit Zeichenkodierung speichern</translation>
    </message>
    <message>
        <source>Save the page as:</source>
        <translation>Die Seite speichern als:</translation>
    </message>
    <message>
        <source>The page declares its charset as &quot;%1&quot;.
The declaration will say &quot;%2&quot;, and the page is saved in %3.</source>
        <translation>Die Seite gibt ihren Zeichensatz als „%1“ an.
Die Angabe wird „%2“ lauten, und die Seite wird in %3 gespeichert.</translation>
    </message>
</context>
<context>
    <name>EncodingDialog</name>
    <message>
        <source>Encoding</source>
        <translation>Zeichenkodierung</translation>
    </message>
</context>
<context>
    <name>EncodingItems</name>
    <message>
        <source>Reopen with &amp;Encoding</source>
        <translation>Mit &amp;Zeichenkodierung erneut öffnen</translation>
    </message>
    <message>
        <source>Read the page&apos;s file again in another charset</source>
        <translation>Die Datei der Seite in einem anderen Zeichensatz erneut lesen</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere …</translation>
    </message>
    <message>
        <source>Save with E&amp;ncoding...</source>
        <translation>Mit Zeichenkodierung s&amp;peichern …</translation>
    </message>
    <message>
        <source>Save current file in another charset</source>
        <translation>Die aktuelle Datei in einem anderen Zeichensatz speichern</translation>
    </message>
</context>
<context>
    <name>ExtendedCharacterDialog</name>
    <message>
        <source>Extended Character Selection</source>
        <translation>Sonderzeichen auswählen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
</context>
<context>
    <name>FileChannels</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device or a pipe, not a regular file.</source>
        <translation>Es ist ein Gerät oder eine Pipe, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Unknown kind.</source>
        <translation>Unbekannte Art.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Sorry - this file is too large for KRO to display at this time.  Try splitting the file into smaller pieces, then working on each piece seperatly.</source>
        <translation>Diese Datei ist leider zu groß, als dass KRO sie derzeit anzeigen könnte.  Teilen Sie die Datei in kleinere Stücke auf und bearbeiten Sie jedes Stück einzeln.</translation>
    </message>
    <message>
        <source>This page has a line over %1 characters and shows its markup uncoloured (Edit, Colour Markup).</source>
        <translation>Diese Seite hat eine Zeile mit über %1 Zeichen und zeigt ihr Markup ohne Farben (Bearbeiten, Markup einfärben).</translation>
    </message>
    <message>
        <source>This page is over %1 MB and shows its markup uncoloured (Edit, Colour Markup).</source>
        <translation>Diese Seite ist über %1 MB groß und zeigt ihr Markup ohne Farben (Bearbeiten, Markup einfärben).</translation>
    </message>
    <message>
        <source>This file (%1) is too large to open in the memory available.</source>
        <translation>Diese Datei (%1) ist zu groß, um im verfügbaren Speicher geöffnet zu werden.</translation>
    </message>
    <message>
        <source>(*.*)     All files|*.*|(*.htm) HTML Page|*.htm|(*.txt)   Text|*.txt;*.doc</source>
        <translation>(*.*)     Alle Dateien|*.*|(*.htm) HTML-Seite|*.htm|(*.txt)   Text|*.txt;*.doc</translation>
    </message>
    <message>
        <source>
This file already exists.
Replace existing file?</source>
        <translation>
Diese Datei ist bereits vorhanden.
Vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>
This file has been changed by another program since it was opened or last saved.
Replace it with this page?</source>
        <translation>
Diese Datei wurde seit dem Öffnen oder letzten Speichern von einem anderen Programm geändert.
Durch diese Seite ersetzen?</translation>
    </message>
    <message>
        <source>Loading File...</source>
        <translation>Datei wird geladen …</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Diese Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1
This file has a line of %2 MB. KRO shows lines of up to %3 MB: break the line into shorter ones (another tool can wrap it, or format the page) and open it again.</source>
        <translation>%1
Diese Datei hat eine Zeile von %2 MB. KRO zeigt Zeilen bis %3 MB: Teilen Sie die Zeile in kürzere auf (ein anderes Werkzeug kann sie umbrechen oder die Seite formatieren) und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Declared charset %1 does not fit this file; read as Windows-1252</source>
        <translation>Der angegebene Zeichensatz %1 passt nicht zu dieser Datei; als Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>Saving File...</source>
        <translation>Datei wird gespeichert …</translation>
    </message>
    <message>
        <source>This file could not be saved.</source>
        <translation>Diese Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>Saved in %1: %n character(s) it cannot hold written as &amp;#N;</source>
        <translation>
            <numerusform>In %1 gespeichert: %n Zeichen, das diese Kodierung nicht fassen kann, als &amp;#N; geschrieben</numerusform>
            <numerusform>In %1 gespeichert: %n Zeichen, die diese Kodierung nicht fassen kann, als &amp;#N; geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>You have already opened this file.</source>
        <translation>Sie haben diese Datei bereits geöffnet.</translation>
    </message>
    <message>
        <source>
This file does not exist.
Create the file?</source>
        <translation>
Diese Datei ist nicht vorhanden.
Datei anlegen?</translation>
    </message>
    <message>
        <source>The picture could not be printed.
%1</source>
        <translation>Das Bild konnte nicht gedruckt werden.
%1</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>
This name holds � in place of characters that could not be read, so it names no file here, or several. Nothing was opened or saved: type the name as the page&apos;s title shows it.</source>
        <translation>
Dieser Name enthält � anstelle von Zeichen, die nicht gelesen werden konnten; er bezeichnet hier daher keine oder mehrere Dateien. Es wurde nichts geöffnet oder gespeichert: Geben Sie den Namen so ein, wie ihn der Titel der Seite zeigt.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>skipped: changed by another program since it was searched</source>
        <translation>übersprungen: seit der Suche von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>skipped: cannot be read: %1</source>
        <translation>übersprungen: nicht lesbar: %1</translation>
    </message>
    <message>
        <source>skipped: cannot be decoded without loss</source>
        <translation>übersprungen: nicht verlustfrei zu dekodieren</translation>
    </message>
    <message>
        <source>skipped: cannot be written: %1</source>
        <translation>übersprungen: nicht schreibbar: %1</translation>
    </message>
</context>
<context>
    <name>FindInFilesDialog</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (ECMAScript)</source>
        <translation>&amp;Regulärer Ausdruck (ECMAScript)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>Datei&amp;namen:</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Replace in Files</source>
        <translation>In Dateien ersetzen</translation>
    </message>
    <message>
        <source>Find in Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Ersetzen …</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>S&amp;uchen</translation>
    </message>
    <message>
        <source>
This folder does not exist.</source>
        <translation>
Dieser Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>
This is not a valid regular expression.</source>
        <translation>
Dies ist kein gültiger regulärer Ausdruck.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>FindInFilesDock</name>
    <message>
        <source>Found in Files</source>
        <translation>In Dateien gefunden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Searched %1 of %2 files</source>
        <translation>%1 von %2 Dateien durchsucht</translation>
    </message>
    <message>
        <source>Replaced in %1 of %2 files</source>
        <translation>In %1 von %2 Dateien ersetzt</translation>
    </message>
    <message>
        <source>Listing the files in %1...</source>
        <translation>Dateien in %1 werden aufgelistet …</translation>
    </message>
    <message>
        <source>this folder cannot be read</source>
        <translation>dieser Ordner ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 matches in %2 of %3 files searched</source>
        <translation>%1 Treffer in %2 von %3 durchsuchten Dateien</translation>
    </message>
    <message>
        <source>; the first %1 are listed</source>
        <translation>; die ersten %1 sind aufgelistet</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>Nothing replaced: %1</source>
        <translation>Nichts ersetzt: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>and %1 more files</source>
        <translation>und %1 weitere Dateien</translation>
    </message>
    <message>
        <source>Replace %1 matches in %2 files?</source>
        <translation>%1 Treffer in %2 Dateien ersetzen?</translation>
    </message>
    <message>
        <source>%1 replaced in the open page, not saved yet</source>
        <translation>%1 in der geöffneten Seite ersetzt, noch nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 ersetzt</translation>
    </message>
    <message>
        <source>%1 replaced in %2 files</source>
        <translation>%1 in %2 Dateien ersetzt</translation>
    </message>
    <message>
        <source>; %1 files skipped</source>
        <translation>; %1 Dateien übersprungen</translation>
    </message>
</context>
<context>
    <name>FontSizeDialog</name>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Base Font Size</source>
        <translation>Basisgröße</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Größe festlegen</translation>
    </message>
    <message>
        <source>Relative to Base</source>
        <translation>Relativ zur Basis</translation>
    </message>
    <message>
        <source>Or...</source>
        <translation>Oder …</translation>
    </message>
</context>
<context>
    <name>GoToLineDialog</name>
    <message>
        <source>Go to Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>&amp;Line number (1 - %1):</source>
        <translation>&amp;Zeilennummer (1 – %1):</translation>
    </message>
</context>
<context>
    <name>HeadingDialog</name>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Heading Type</source>
        <translation>Art der Überschrift</translation>
    </message>
    <message>
        <source>Heading Size 1   (Largest)</source>
        <translation>Überschrift Größe 1   (größte)</translation>
    </message>
    <message>
        <source>Heading Size 2</source>
        <translation>Überschrift Größe 2</translation>
    </message>
    <message>
        <source>Heading Size 3</source>
        <translation>Überschrift Größe 3</translation>
    </message>
    <message>
        <source>Heading Size 4</source>
        <translation>Überschrift Größe 4</translation>
    </message>
    <message>
        <source>Heading Size 5</source>
        <translation>Überschrift Größe 5</translation>
    </message>
    <message>
        <source>Heading Size 6   (Smallest)</source>
        <translation>Überschrift Größe 6   (kleinste)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kromark Help</source>
        <translation>Kromark-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Stichwortsuche</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Gefundene Themen</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Type a keyword:</source>
        <translation>Stichwort &amp;eingeben:</translation>
    </message>
    <message>
        <source>T&amp;opics found:</source>
        <translation>Gefundene &amp;Themen:</translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation>Thementext</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Image Selection</source>
        <translation>Bildauswahl</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Alternative Text:</source>
        <translation>Alternativtext:</translation>
    </message>
    <message>
        <source>Browsers that can&apos;t display images will show this text in the image&apos;s place.</source>
        <translation>Browser, die keine Bilder anzeigen können, zeigen diesen Text an Stelle des Bildes.</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Space Around Image</source>
        <translation>Abstand ums Bild</translation>
    </message>
    <message>
        <source>Horz.</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>Rahmenstärke</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Allignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>Info …</translation>
    </message>
    <message>
        <source>Allignment Selection</source>
        <translation>Auswahl der Ausrichtung</translation>
    </message>
    <message>
        <source>JPG,GIF (*.JPG *.GIF)</source>
        <translation>JPG, GIF (*.JPG *.GIF)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Text Top</source>
        <translation>Textoberkante</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Absolute Middle</source>
        <translation>Absolute Mitte</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>Absolute Bottom</source>
        <translation>Absolut unten</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
</context>
<context>
    <name>InstanceService</name>
    <message>
        <source>Only the session&apos;s user may open files.</source>
        <translation>Nur der Benutzer der Sitzung darf Dateien öffnen.</translation>
    </message>
</context>
<context>
    <name>ItemListDialog</name>
    <message>
        <source>List Creation</source>
        <translation>Liste erstellen</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source> Move Left </source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>  Add Line  </source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>  Edit Line  </source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>List Type Selection</source>
        <translation>Art der Liste</translation>
    </message>
    <message>
        <source>Unnumbered List</source>
        <translation>Unnummerierte Liste</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Directory List</source>
        <translation>Verzeichnisliste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Count Type</source>
        <translation>Zählweise</translation>
    </message>
    <message>
        <source>Numbers      1..2..3</source>
        <translation>Zahlen           1..2..3</translation>
    </message>
    <message>
        <source>Letters         A..B..C</source>
        <translation>Buchstaben   A..B..C</translation>
    </message>
    <message>
        <source>Letters         a..b..c</source>
        <translation>Buchstaben   a..b..c</translation>
    </message>
    <message>
        <source>Roman         I..II..III</source>
        <translation>Römisch        I..II..III</translation>
    </message>
    <message>
        <source>Roman         i..ii..iii</source>
        <translation>Römisch        i..ii..iii</translation>
    </message>
    <message>
        <source>Current Index :  </source>
        <translation>Aktueller Index :  </translation>
    </message>
    <message>
        <source>Bullet of the outermost list</source>
        <translation>Aufzählungszeichen der äußersten Liste</translation>
    </message>
    <message>
        <source>Bullet of a second-level list</source>
        <translation>Aufzählungszeichen einer Liste der zweiten Ebene</translation>
    </message>
    <message>
        <source>Bullet of a deeper list</source>
        <translation>Aufzählungszeichen einer tieferen Liste</translation>
    </message>
</context>
<context>
    <name>LineBreakDialog</name>
    <message>
        <source>Line Break Type</source>
        <translation>Art des Zeilenumbruchs</translation>
    </message>
    <message>
        <source>Use Line Break with &apos;Floating Images&apos;? (Image Allignment = &apos;left&apos; or &apos;right&apos;)</source>
        <translation>Zeilenumbruch bei ‚umflossenen Bildern‘? (Bildausrichtung = ‚left‘ oder ‚right‘)</translation>
    </message>
    <message>
        <source>Use Line Break with Floating Images</source>
        <translation>Zeilenumbruch bei umflossenen Bildern</translation>
    </message>
    <message>
        <source>Move Text down to below an Image on which margin?</source>
        <translation>Text an welchem Rand unter ein Bild verschieben?</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
</context>
<context>
    <name>LinkCheck</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>outside the folder</source>
        <translation>außerhalb des Ordners</translation>
    </message>
    <message>
        <source>no anchor %1 in %2</source>
        <translation>kein Anker %1 in %2</translation>
    </message>
    <message>
        <source>this page cannot be read: %1</source>
        <translation>diese Seite ist nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>LinkCheckDock</name>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Verweis</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Checked %1 of %2 pages</source>
        <translation>%1 von %2 Seiten geprüft</translation>
    </message>
    <message>
        <source>Listing the pages in %1...</source>
        <translation>Seiten in %1 werden aufgelistet …</translation>
    </message>
    <message>
        <source>this folder cannot be read</source>
        <translation>dieser Ordner ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 in %2; %3 to other services not checked</source>
        <translation>%1 auf %2; %3 zu anderen Diensten nicht geprüft</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>Verweis</translation>
    </message>
    <message>
        <source>references</source>
        <translation>Verweise</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>LinkEditorDialog</name>
    <message>
        <source>Link Editor</source>
        <translation>Link-Editor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>WWW Link</source>
        <translation>WWW-Link</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Local Anchor</source>
        <translation>Lokaler Anker</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Other Service</source>
        <translation>Anderer Dienst</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Local To My Hard Disk</source>
        <translation>Lokal auf meiner Festplatte</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Full Address:</source>
        <translation>Volle Adresse:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>HTML Pages (*.htm)</source>
        <translation>HTML-Seiten (*.htm)</translation>
    </message>
    <message>
        <source>Documents (*.txt *.doc)</source>
        <translation>Dokumente (*.txt *.doc)</translation>
    </message>
</context>
<context>
    <name>LocalAnchorsDialog</name>
    <message>
        <source>Local Anchors</source>
        <translation>Lokale Anker</translation>
    </message>
    <message>
        <source>  Add  </source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this Anchor?</source>
        <translation>Möchten Sie diesen Anker
wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display More Buttons</source>
        <translation>Mehr Schaltflächen anzeigen</translation>
    </message>
    <message>
        <source>Display Fewer Buttons</source>
        <translation>Weniger Schaltflächen anzeigen</translation>
    </message>
    <message>
        <source>KRO - Kromark</source>
        <translation>KRO - Kromark</translation>
    </message>
    <message>
        <source>Create New Page</source>
        <translation>Neue Seite erstellen</translation>
    </message>
    <message>
        <source>Open Existing Page</source>
        <translation>Vorhandene Seite öffnen</translation>
    </message>
    <message>
        <source>Save Current Page</source>
        <translation>Aktuelle Seite speichern</translation>
    </message>
    <message>
        <source>Close Current Page</source>
        <translation>Aktuelle Seite schließen</translation>
    </message>
    <message>
        <source>Save all Open Files</source>
        <translation>Alle geöffneten Dateien speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Zeichenkodierung</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Nicht geändert</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Cursorposition</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Eine neue Datei erstellen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Eine vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Die aktuelle Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Save current file under a new name</source>
        <translation>Die aktuelle Datei unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Save &amp;Copy As...</source>
        <translation>&amp;Kopie speichern unter …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print current file</source>
        <translation>Die aktuelle Datei drucken</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung …</translation>
    </message>
    <message>
        <source>Change printer setup</source>
        <translation>Die Druckereinstellungen ändern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Dieses Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <translation>Die Auswahl ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy selected item to clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste contents of clipboard</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Tile all windows</source>
        <translation>Alle Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>Cascade all windows</source>
        <translation>Alle Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation>&amp;Alle anordnen</translation>
    </message>
    <message>
        <source>Arrange minimized windows</source>
        <translation>Die minimierten Fenster anordnen</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Display the help contents screen</source>
        <translation>Das Inhaltsverzeichnis der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;durchsuchen …</translation>
    </message>
    <message>
        <source>Search help file for a topic</source>
        <translation>Die Hilfe nach einem Thema durchsuchen</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>Help on using the help system</source>
        <translation>Hilfe zur Verwendung der Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber …</translation>
    </message>
    <message>
        <source>Show program information</source>
        <translation>Informationen über das Programm anzeigen</translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Weitere Fenster …</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
</context>
<context>
    <name>Memo</name>
    <message>
        <source>There is not enough memory for this change. The page is as it was.</source>
        <translation>Für diese Änderung ist nicht genug Speicher frei. Die Seite ist unverändert.</translation>
    </message>
</context>
<context>
    <name>Modal</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>MoreWindowsDialog</name>
    <message>
        <source>Select Window</source>
        <translation>Fenster auswählen</translation>
    </message>
    <message>
        <source>Open pages</source>
        <translation>Geöffnete Seiten</translation>
    </message>
    <message>
        <source>&amp;Select Window:</source>
        <translation>Fenster &amp;auswählen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NewAnchorDialog</name>
    <message>
        <source>Add Anchor</source>
        <translation>Anker hinzufügen</translation>
    </message>
    <message>
        <source>New Anchor Name</source>
        <translation>Name des neuen Ankers</translation>
    </message>
</context>
<context>
    <name>NewPageDialog</name>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Creating a new HTML page...</source>
        <translation>Eine neue HTML-Seite wird erstellt …</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter the TITLE</source>
        <translation>Bitte geben Sie den TITEL ein</translation>
    </message>
    <message>
        <source>Please enter the HEADING</source>
        <translation>Bitte geben Sie die ÜBERSCHRIFT ein</translation>
    </message>
    <message>
        <source>You must specify a Title for your document</source>
        <translation>Bitte geben Sie einen Titel für Ihr Dokument an</translation>
    </message>
</context>
<context>
    <name>OtherServiceDialog</name>
    <message>
        <source>Other Service</source>
        <translation>Anderer Dienst</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OutlineModel</name>
    <message>
        <source>Headings (%1)</source>
        <translation>Überschriften (%1)</translation>
    </message>
    <message>
        <source>Anchors (%1)</source>
        <translation>Anker (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>(%1 without text)</source>
        <translation>(%1 ohne Text)</translation>
    </message>
    <message>
        <source>(image without source)</source>
        <translation>(Bild ohne Quelle)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of &lt;%2&gt;</source>
        <translation>%1 von &lt;%2&gt;</translation>
    </message>
</context>
<context>
    <name>PageColoursDialog</name>
    <message>
        <source>Colour Selection</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Use Image in Background</source>
        <translation>Bild als Hintergrund</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Gemischte Farbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Body Text</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Besucht</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>JPGs,GIFs (*.JPG *.GIF)</source>
        <translation>JPGs, GIFs (*.JPG *.GIF)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PageCommand</name>
    <message>
        <source>Insert Image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Insert an Image into the Page</source>
        <translation>Ein Bild in die Seite einfügen</translation>
    </message>
    <message>
        <source>Insert Ruled Line</source>
        <translation>Trennlinie einfügen</translation>
    </message>
    <message>
        <source>Left Button: Insert a Ruled Line Across the Page.  Right Button: Edit Default Line Attributes</source>
        <translation>Linke Maustaste: Eine Trennlinie quer über die Seite einfügen.  Rechte Maustaste: Vorgaben der Linie bearbeiten</translation>
    </message>
    <message>
        <source>Create Definition List</source>
        <translation>Definitionsliste erstellen</translation>
    </message>
    <message>
        <source>Make the Selected Text into a Definition List</source>
        <translation>Den markierten Text in eine Definitionsliste umwandeln</translation>
    </message>
    <message>
        <source>Create Item List</source>
        <translation>Liste erstellen</translation>
    </message>
    <message>
        <source>Make the Selected Text into an Unnumbered, Numbered or Directory List, or into a Menu</source>
        <translation>Den markierten Text in eine unnummerierte, nummerierte oder Verzeichnisliste oder in ein Menü umwandeln</translation>
    </message>
    <message>
        <source>Change the Colour of the Background, Text and Links</source>
        <translation>Die Farben von Hintergrund, Text und Links ändern</translation>
    </message>
    <message>
        <source>Make Anchor</source>
        <translation>Anker setzen</translation>
    </message>
    <message>
        <source>Make Selected Text an Anchor</source>
        <translation>Den markierten Text zum Anker machen</translation>
    </message>
    <message>
        <source>Make Link</source>
        <translation>Link erstellen</translation>
    </message>
    <message>
        <source>Create a Link to Another Document, a Local Anchor, or to an Animation or Sound File</source>
        <translation>Einen Link zu einem anderen Dokument, einem lokalen Anker oder einer Animations- oder Klangdatei erstellen</translation>
    </message>
    <message>
        <source>Insert Line Break</source>
        <translation>Zeilenumbruch einfügen</translation>
    </message>
    <message>
        <source>Insert a Line Break (CR) at Cursor</source>
        <translation>Einen Zeilenumbruch (CR) am Cursor einfügen</translation>
    </message>
    <message>
        <source>Insert Paragraph</source>
        <translation>Absatz einfügen</translation>
    </message>
    <message>
        <source>Insert a Paragraph Break (Empty Line) at Cursor</source>
        <translation>Einen Absatzumbruch (Leerzeile) am Cursor einfügen</translation>
    </message>
    <message>
        <source>Create Heading</source>
        <translation>Überschrift erstellen</translation>
    </message>
    <message>
        <source>Left Button: Make Selected Text into a Heading.  Right Button: Edit Default Heading Size</source>
        <translation>Linke Maustaste: Den markierten Text zur Überschrift machen.  Rechte Maustaste: Vorgabegröße der Überschrift bearbeiten</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Text zentrieren</translation>
    </message>
    <message>
        <source>Show the Selected Text Centered on the page</source>
        <translation>Den markierten Text auf der Seite zentriert zeigen</translation>
    </message>
    <message>
        <source>Make Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Show the Selected Text in Bold Type</source>
        <translation>Den markierten Text fett zeigen</translation>
    </message>
    <message>
        <source>Make Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Show the Selected Text in Italics Type</source>
        <translation>Den markierten Text kursiv zeigen</translation>
    </message>
    <message>
        <source>Make Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Show the Selected Text in Underline Type</source>
        <translation>Den markierten Text unterstrichen zeigen</translation>
    </message>
    <message>
        <source>Make Flashing Text</source>
        <translation>Blinkender Text</translation>
    </message>
    <message>
        <source>Show the Selected Text as Flashing Text</source>
        <translation>Den markierten Text blinkend zeigen</translation>
    </message>
    <message>
        <source>Make Code</source>
        <translation>Als Code</translation>
    </message>
    <message>
        <source>Show the Selected Text as an Example of Code. (Monospaced font)</source>
        <translation>Den markierten Text als Codebeispiel zeigen. (Festbreitenschrift)</translation>
    </message>
    <message>
        <source>Make Preformatted</source>
        <translation>Vorformatiert</translation>
    </message>
    <message>
        <source>Make the Selected Text into Preformatted, monospaced text</source>
        <translation>Den markierten Text in vorformatierten Text in Festbreitenschrift umwandeln</translation>
    </message>
    <message>
        <source>Make Quote</source>
        <translation>Als Zitat</translation>
    </message>
    <message>
        <source>Show the Selected Text as a Quotation</source>
        <translation>Den markierten Text als Zitat zeigen</translation>
    </message>
    <message>
        <source>Make Address</source>
        <translation>Als Adresse</translation>
    </message>
    <message>
        <source>Show the Selected Text as a mail Address</source>
        <translation>Den markierten Text als Postanschrift zeigen</translation>
    </message>
    <message>
        <source>Strip Tags</source>
        <translation>Tags entfernen</translation>
    </message>
    <message>
        <source>Remove HTML Tags from the Selected Text</source>
        <translation>HTML-Tags aus dem markierten Text entfernen</translation>
    </message>
    <message>
        <source>Make Emphasized</source>
        <translation>Betont</translation>
    </message>
    <message>
        <source>Show the Selected Text as Emphasied Text</source>
        <translation>Den markierten Text betont zeigen</translation>
    </message>
    <message>
        <source>Make Strong</source>
        <translation>Stark betont</translation>
    </message>
    <message>
        <source>Show the Selected Text as Strong Text</source>
        <translation>Den markierten Text stark betont zeigen</translation>
    </message>
    <message>
        <source>Make Sample</source>
        <translation>Als Beispiel</translation>
    </message>
    <message>
        <source>Show the Selected Text as Sample Text</source>
        <translation>Den markierten Text als Beispieltext zeigen</translation>
    </message>
    <message>
        <source>Make Variable</source>
        <translation>Als Variable</translation>
    </message>
    <message>
        <source>Show the Selected Text as a Variable</source>
        <translation>Den markierten Text als Variable zeigen</translation>
    </message>
    <message>
        <source>Make Typewriter-Style</source>
        <translation>Schreibmaschinenschrift</translation>
    </message>
    <message>
        <source>Show the Selected Text as Typewriter Text</source>
        <translation>Den markierten Text in Schreibmaschinenschrift zeigen</translation>
    </message>
    <message>
        <source>Make Citation</source>
        <translation>Als Werktitel</translation>
    </message>
    <message>
        <source>Show the Selected Text as a Name or Title of a cited work</source>
        <translation>Den markierten Text als Name oder Titel eines zitierten Werks zeigen</translation>
    </message>
    <message>
        <source>Make Comment</source>
        <translation>Als Kommentar</translation>
    </message>
    <message>
        <source>Make the Selected Text into a Comment.  The Web Browser will not display Commented Text</source>
        <translation>Den markierten Text zum Kommentar machen.  Der Webbrowser zeigt kommentierten Text nicht an</translation>
    </message>
    <message>
        <source>Make No-Breaks</source>
        <translation>Ohne Umbruch</translation>
    </message>
    <message>
        <source>Force the Selected Text to be displayed Without any Line Breaks (No-Breaks)</source>
        <translation>Den markierten Text ohne jeden Zeilenumbruch anzeigen lassen (No-Breaks)</translation>
    </message>
    <message>
        <source>Insert Word-Break</source>
        <translation>Worttrennung einfügen</translation>
    </message>
    <message>
        <source>Insert an optional line break (CR).</source>
        <translation>Einen möglichen Zeilenumbruch (CR) einfügen.</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Schriftgröße ändern</translation>
    </message>
    <message>
        <source>Change the Font Size of the text following this point</source>
        <translation>Die Schriftgröße des Textes ab dieser Stelle ändern</translation>
    </message>
    <message>
        <source>Change Base Font Size</source>
        <translation>Basisschriftgröße ändern</translation>
    </message>
    <message>
        <source>Change the Base (default) Font Size of the text folowing this point</source>
        <translation>Die Basisschriftgröße (Vorgabe) des Textes ab dieser Stelle ändern</translation>
    </message>
    <message>
        <source>Insert Extended Character</source>
        <translation>Sonderzeichen einfügen</translation>
    </message>
    <message>
        <source>Left Button: Insert a Extended Character into the text.  Right Button: Change current Extended Character</source>
        <translation>Linke Maustaste: Ein Sonderzeichen in den Text einfügen.  Rechte Maustaste: Das aktuelle Sonderzeichen ändern</translation>
    </message>
</context>
<context>
    <name>PageFileWatch</name>
    <message>
        <source>
This file is open in another Kromark window too.</source>
        <translation>
Diese Datei ist auch in einem anderen Kromark-Fenster geöffnet.</translation>
    </message>
    <message>
        <source>Deleted or moved: %1, by another program; the page keeps its text</source>
        <translation>Gelöscht oder verschoben: %1, von einem anderen Programm; die Seite behält ihren Text</translation>
    </message>
    <message>
        <source>
This file has been changed by another program.</source>
        <translation>
Diese Datei wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Reload, losing your changes</source>
        <translation>Neu laden, Ihre Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Keep your version</source>
        <translation>Ihre Fassung behalten</translation>
    </message>
    <message>
        <source>This file could not be reloaded.</source>
        <translation>Diese Datei konnte nicht neu geladen werden.</translation>
    </message>
    <message>
        <source>Reloaded: %1, changed by another program</source>
        <translation>Neu geladen: %1, von einem anderen Programm geändert</translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>Page source</source>
        <translation>Seitenquelltext</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <source>Close Page</source>
        <translation>Seite schließen</translation>
    </message>
    <message>
        <source>Open New</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Do you wish to save changes to document &quot;%1?</source>
        <translation>Möchten Sie die Änderungen am Dokument „%1“ speichern?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 (%2, encoding &quot;%3&quot;)</source>
        <translation>%1 (%2, Zeichenkodierung „%3“)</translation>
    </message>
    <message>
        <source>unsaved changes to %1</source>
        <translation>ungespeicherte Änderungen an %1</translation>
    </message>
    <message>
        <source>the content of %1 from before a save that did not finish</source>
        <translation>der Inhalt von %1 vor einem nicht beendeten Speichern</translation>
    </message>
    <message>
        <source> — the file on disk is damaged</source>
        <translation> – die Datei auf dem Datenträger ist beschädigt</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>KRO did not end properly last time. These pages had changes that were not saved:
</source>
        <translation>KRO wurde beim letzten Mal nicht ordnungsgemäß beendet. Diese Seiten hatten ungespeicherte Änderungen:
</translation>
    </message>
    <message>
        <source>
Open them again?</source>
        <translation>
Erneut öffnen?</translation>
    </message>
    <message>
        <source>Open Them</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Discarding deletes these for good:
%1

These files are deleted:
%2

Delete them?</source>
        <translation>Verwerfen löscht diese endgültig:
%1

Diese Dateien werden gelöscht:
%2

Löschen?</translation>
    </message>
    <message>
        <source>%1 (written by a later version)</source>
        <translation>%1 (von einer neueren Version geschrieben)</translation>
    </message>
    <message>
        <source>These recovery files were written by a later version of KRO or name an encoding that this version does not know, so their pages are not offered. The files are kept:
%1</source>
        <translation>Diese Wiederherstellungsdateien wurden von einer neueren Version von KRO geschrieben oder nennen eine Zeichenkodierung, die diese Version nicht kennt; ihre Seiten werden daher nicht angeboten. Die Dateien bleiben erhalten:
%1</translation>
    </message>
</context>
<context>
    <name>Recovery::PageRecovery</name>
    <message>
        <source>Crash recovery is not keeping your changes: %1</source>
        <translation>Die Absturzsicherung bewahrt Ihre Änderungen nicht: %1</translation>
    </message>
    <message>
        <source>Crash recovery cannot keep copies of your unsaved changes, so a crash would lose them: save your pages.
%1
%2
Copies kept before stay as they were.</source>
        <translation>Die Absturzsicherung kann keine Kopien Ihrer ungespeicherten Änderungen anlegen, ein Absturz würde sie also verlieren: Speichern Sie Ihre Seiten.
%1
%2
Zuvor angelegte Kopien bleiben, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>Liste &amp;speichern …</translation>
    </message>
    <message>
        <source>Save List As</source>
        <translation>Liste speichern unter</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Die Liste konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>RuledLineDialog</name>
    <message>
        <source>Rule Selection</source>
        <translation>Trennlinie auswählen</translation>
    </message>
    <message>
        <source>Rule Size</source>
        <translation>Größe der Linie</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Solid Bar (No Shadow)</source>
        <translation>Voller Balken (ohne Schatten)</translation>
    </message>
    <message>
        <source>Allignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>SaveReminderDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Text typed while the reminder is shown</source>
        <translation>Während der Erinnerung eingegebener Text</translation>
    </message>
    <message>
        <source>It has been at least %1 minutes since you last saved this file.  Do you wish to save it now?</source>
        <translation>Diese Datei wurde seit mindestens %1 Minuten nicht gespeichert.  Jetzt speichern?</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Invalid regular expression: %1 at position %2.</source>
        <translation>Ungültiger regulärer Ausdruck: %1 an Position %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Search went on from the top of the page.</source>
        <translation>Die Suche wurde am Anfang der Seite fortgesetzt.</translation>
    </message>
    <message>
        <source>Search went on from the bottom of the page.</source>
        <translation>Die Suche wurde am Ende der Seite fortgesetzt.</translation>
    </message>
    <message>
        <source>No more matches below; F3 again continues from the top</source>
        <translation>Keine weiteren Treffer unterhalb; F3 sucht erneut ab dem Anfang</translation>
    </message>
    <message>
        <source>No more matches above; Shift+F3 again continues from the bottom</source>
        <translation>Keine weiteren Treffer oberhalb; Umschalt+F3 sucht erneut ab dem Ende</translation>
    </message>
    <message>
        <source>Nothing was replaced.</source>
        <translation>Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>1 replacement made.</source>
        <translation>1 Ersetzung vorgenommen.</translation>
    </message>
    <message>
        <source>%1 replacements made.</source>
        <translation>%1 Ersetzungen vorgenommen.</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>F&amp;ind Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rüc&amp;kwärts suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the search bar (Esc)</source>
        <translation>Die Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole wor&amp;ds only</source>
        <translation>Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (ECMAScript)</source>
        <translation>&amp;Regulärer Ausdruck (ECMAScript)</translation>
    </message>
    <message>
        <source>Wrap ar&amp;ound</source>
        <translation>Am Ende &amp;fortsetzen</translation>
    </message>
</context>
<context>
    <name>SiteItems</name>
    <message>
        <source>Check &amp;Links in Folder...</source>
        <translation>&amp;Links im Ordner prüfen …</translation>
    </message>
    <message>
        <source>Check every link of the pages in a folder</source>
        <translation>Jeden Link der Seiten eines Ordners prüfen</translation>
    </message>
    <message>
        <source>Find in &amp;Files...</source>
        <translation>In &amp;Dateien suchen …</translation>
    </message>
    <message>
        <source>Find text in the files of a folder</source>
        <translation>Text in den Dateien eines Ordners suchen</translation>
    </message>
    <message>
        <source>Replace in F&amp;iles...</source>
        <translation>In Dateien &amp;ersetzen …</translation>
    </message>
    <message>
        <source>Replace text in the files of a folder</source>
        <translation>Text in den Dateien eines Ordners ersetzen</translation>
    </message>
    <message>
        <source>Check Links in Folder</source>
        <translation>Links im Ordner prüfen</translation>
    </message>
</context>
<context>
    <name>SizeScaleDialog</name>
    <message>
        <source>Smallest</source>
        <translation>Kleinste</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Größte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>TagAssistant</name>
    <message>
        <source>The cursor is not in a tag</source>
        <translation>Der Cursor steht in keinem Tag</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no end tag</source>
        <translation>&lt;%1&gt; hat kein End-Tag</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not closed</source>
        <translation>&lt;%1&gt; ist nicht geschlossen</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; schließt kein Element</translation>
    </message>
    <message>
        <source>No element holds the selection</source>
        <translation>Kein Element umfasst die Auswahl</translation>
    </message>
</context>
<context>
    <name>ViewInBrowser</name>
    <message>
        <source>The copy of the page for the browser could not be written.</source>
        <translation>Die Kopie der Seite für den Browser konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No web browser was found to show the page.
Set one as the desktop&apos;s default web browser, or name it in the BROWSER environment variable.</source>
        <translation>Es wurde kein Webbrowser gefunden, der die Seite anzeigen kann.
Legen Sie einen als Standard-Webbrowser der Arbeitsumgebung fest oder nennen Sie ihn in der Umgebungsvariablen BROWSER.</translation>
    </message>
    <message>
        <source>Showing %1 in %2</source>
        <translation>%1 wird in %2 angezeigt</translation>
    </message>
</context>
<context>
    <name>WritingItems</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Complete &amp;Closing Tags</source>
        <translation>&amp;Schließende Tags ergänzen</translation>
    </message>
    <message>
        <source>Complete the end tag of the open element when &quot;&lt;/&quot; is typed</source>
        <translation>Das End-Tag des offenen Elements ergänzen, wenn „&lt;/“ getippt wird</translation>
    </message>
    <message>
        <source>Close Tags &amp;Automatically</source>
        <translation>Tags a&amp;utomatisch schließen</translation>
    </message>
    <message>
        <source>Put the end tag after the cursor when a start tag is typed</source>
        <translation>Das End-Tag hinter den Cursor setzen, wenn ein Start-Tag getippt wird</translation>
    </message>
    <message>
        <source>Go to &amp;Matching Tag</source>
        <translation>Zum &amp;passenden Tag springen</translation>
    </message>
    <message>
        <source>Move the cursor to the other tag of the element</source>
        <translation>Den Cursor zum anderen Tag des Elements setzen</translation>
    </message>
    <message>
        <source>Select &amp;Element</source>
        <translation>E&amp;lement auswählen</translation>
    </message>
    <message>
        <source>Select the element around the cursor; again, the one around it</source>
        <translation>Das Element um den Cursor auswählen; erneut: das umgebende</translation>
    </message>
    <message>
        <source>Page Outline</source>
        <translation>Seitengliederung</translation>
    </message>
    <message>
        <source>Page &amp;Outline</source>
        <translation>Seiten&amp;gliederung</translation>
    </message>
    <message>
        <source>Show the headings, anchors and images of the page</source>
        <translation>Überschriften, Anker und Bilder der Seite anzeigen</translation>
    </message>
</context>
</TS>
