// SPDX-License-Identifier: GPL-3.0-or-later
// Any name as a path in either style: expanding gives a full path that expanding again
// leaves as it is, and the name and directory parts put together give the path back.
#include "Check.h"
#include "pages/FilePaths.h"

using FilePaths::LetterCase;
using FilePaths::PathStyle;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size < 1)
        return 0;
    const PathStyle style = data[0] & 1 ? PathStyle::Windows : PathStyle::Posix;
    const LetterCase letters = data[0] & 2 ? LetterCase::Upper : LetterCase::Kept;
    // A current directory that does not exist, so no real link takes part.
    const QString current = style == PathStyle::Windows ? QStringLiteral("C:\\no such\\web")
                                                        : QStringLiteral("/no such/web");
    const QString name
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString full = FilePaths::fullPath(name, current, style, letters);
    FUZZ_CHECK(FilePaths::fullPath(full, current, style, letters) == full);
    if (style == PathStyle::Posix)
        FUZZ_CHECK(full.startsWith(u'/') && !full.contains(QStringLiteral("/../"))
                   && !full.endsWith(QStringLiteral("/..")));
    FUZZ_CHECK(FilePaths::directoryPart(name, style) + FilePaths::namePart(name, style) == name);
    const QString extension = FilePaths::extension(name, style);
    FUZZ_CHECK(extension.isEmpty() || name.endsWith(extension));
    return 0;
}
