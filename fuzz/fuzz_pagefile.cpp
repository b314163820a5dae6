// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a page file, in whatever charset it declares: the text saved from it reads
// back as the same text, and saving that again writes the same bytes.
#include "Check.h"
#include "pagefile/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    TextFormat format;
    const QByteArray document = TextCodec::decode(file, format);
    // The document's form: every line end CR LF, a final one when there is any text.
    FUZZ_CHECK(document.isEmpty() || document.endsWith("\r\n"));
    const QByteArray saved = TextCodec::encode(document, format);
    TextFormat again;
    const QByteArray reread = TextCodec::decode(saved, again);
    FUZZ_CHECK(reread == document);
    FUZZ_CHECK(again.encoding == format.encoding);
    FUZZ_CHECK(again.charset == format.charset);
    FUZZ_CHECK(TextCodec::encode(reread, again) == saved);
    return 0;
}
