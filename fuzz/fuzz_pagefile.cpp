// Any bytes as a page file: the text saved from it reads back as the same text, and saving
// that again writes the same bytes.
#include "Check.h"
#include "pagefile/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    TextFileFormat format;
    const QByteArray document = TextFile::decode(file, format);
    // The document's form: every line end CR LF, a final one when there is any text.
    FUZZ_CHECK(document.isEmpty() || document.endsWith("\r\n"));
    const QByteArray saved = TextFile::encode(document, format);
    TextFileFormat again;
    const QByteArray reread = TextFile::decode(saved, again);
    FUZZ_CHECK(reread == document);
    FUZZ_CHECK(again.encoding == format.encoding);
    FUZZ_CHECK(TextFile::encode(reread, again) == saved);
    return 0;
}
