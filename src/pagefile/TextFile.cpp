/*
 * Moves a page's text between disk and document in two halves: read and write deal in raw bytes
 * and file identities, decode and encode in bytes and UTF-8 text. Decode records in the format the
 * encoding, mark and first line end that encode later applies, so the same format must travel from
 * one to the other. Write resolves links, then renames a finished temporary file over the target,
 * or rewrites the target in place where it has further hard links or cannot be replaced. The hooks
 * through which both ways of writing call the system are one set shared by the whole process.
 */
#include "pagefile/TextFile.h"

#include "platform/Ascii.h"
#include "platform/LineEnds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Compared as a char16_t in decoded UTF-16 and as a single byte in the other encodings.
constexpr char16_t CtrlZ = 0x1a;

// Windows-1252 at 0x80..0x9F; the five bytes it leaves undefined keep their C1 code points.
constexpr char16_t Cp1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut off.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        // Whatever is left at p after the ASCII run has to be a lead byte, or the checks below
        // refuse it.
        p = skipAscii(p, end);
        if (p == end)
            break;
        const unsigned char c = *p;
        int length;
        // The range allowed for the second byte. Four lead bytes narrow it: E0 80 80 would be an
        // overlong form and fails as 80 < a0, ED A0 80 would be a surrogate and fails as a0 > 9f.
        unsigned char low = 0x80, high = 0xbf;
        // C0 and C1 are left out because they could only begin overlong forms of ASCII.
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            if (c == 0xe0)
                low = 0xa0;
            else if (c == 0xed)
                high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            if (c == 0xf0)
                low = 0x90;
            else if (c == 0xf4)
                high = 0x8f;
        } else {
            return false;
        }
        // The length test comes first, so p[1] is not read past the end when a sequence is cut
        // off.
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        // Only the second byte has a special range; the third and fourth need just the
        // continuation pattern 10xxxxxx.
        for (int i = 2; i < length; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
        }
        p += length;
    }
    return true;
}

// A byte-order mark that is part of the text stays in it.
QString fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Each byte as one character, written as UTF-8.
QByteArray windows1252AsUtf8(QByteArrayView bytes)
{
    // Three bytes is the most one character can take here, as the table's values all lie below
    // U+10000; the surplus is cut off at the end.
    QByteArray out(bytes.size() * 3, Qt::Uninitialized);
    char *o = out.data();
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        // Only 0x80 to 0x9F go through the table. Byte 0x80 becomes U+20AC and is written as E2 82
        // AC; byte 0xE9 stays U+00E9 and is written as C3 A9.
        const char16_t u = (c >= 0x80 && c < 0xa0) ? Cp1252High[c - 0x80] : char16_t(c);
        if (u < 0x80) {
            *o++ = char(u);
        } else if (u < 0x800) {
            *o++ = char(0xc0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3f));
        } else {
            *o++ = char(0xe0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3f));
            *o++ = char(0x80 | (u & 0x3f));
        }
    }
    out.truncate(o - out.data());
    return out;
}

// Joins byte pairs into UTF-16 units without checking surrogates, so unpaired ones pass through
// here. The caller has already taken off the byte-order mark; an odd last byte would be ignored.
QString fromUtf16(QByteArrayView bytes, bool bigEndian)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        *out++ = bigEndian ? char16_t(p[i] << 8 | p[i + 1]) : char16_t(p[i + 1] << 8 | p[i]);
    return text;
}

// Stops at the first CR or LF. A CR counts as CrLf only when an LF follows directly; text without
// a line end gives CrLf.
LineEnding firstLineEnding(QByteArrayView text)
{
    const char *d = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == '\n')
            return LineEnding::Lf;
        if (d[i] == '\r')
            return (i + 1 < n && d[i + 1] == '\n') ? LineEnding::CrLf : LineEnding::Cr;
    }
    return LineEnding::CrLf;
}

// Writes the code point in decimal: U+1F600 becomes "&#128512;".
void appendReference(QByteArray &out, char32_t codePoint)
{
    out += "&#";
    out += QByteArray::number(uint(codePoint));
    out += ';';
}

// The inverse of windows1252AsUtf8 for what the charset holds: the undefined bytes come back too,
// since their C1 code points stand in the table. Other characters become numeric references.
QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    const QChar *d = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        // These code points equal their byte values. U+0080 to U+009F are left to the table, since
        // most of those bytes mean other characters.
        if (c < 0x80 || (c >= 0xa0 && c <= 0xff)) {
            out += char(c);
            continue;
        }
        const auto *found = std::find(std::begin(Cp1252High), std::end(Cp1252High), c);
        if (found != std::end(Cp1252High)) {
            // The position in the table gives the byte: U+20AC is found at 0 and becomes 0x80,
            // U+0178 at 31 and becomes 0x9F.
            out += char(0x80 + (found - std::begin(Cp1252High)));
            continue;
        }
        // A surrogate pair is one character and must give one reference, so both units are
        // consumed. A lone surrogate gets a reference of its own.
        if (QChar::isHighSurrogate(c) && i + 1 < n && d[i + 1].isLowSurrogate()) {
            appendReference(out, QChar::surrogateToUcs4(c, d[i + 1].unicode()));
            ++i;
        } else {
            appendReference(out, c);
        }
    }
    return out;
}

// Writes the units byte by byte, so the result does not depend on the machine's byte order. The
// mark goes through the same path: FF FE in little endian, FE FF in big endian.
QByteArray toUtf16(const QString &text, bool bigEndian, bool byteOrderMark)
{
    QByteArray out;
    out.reserve((text.size() + 1) * 2);
    auto put = [&](char16_t unit) {
        if (bigEndian) {
            out += char(unit >> 8);
            out += char(unit & 0xff);
        } else {
            out += char(unit & 0xff);
            out += char(unit >> 8);
        }
    };
    if (byteOrderMark)
        put(0xfeff);
    for (const QChar c : text)
        put(c.unicode());
    return out;
}

// The document's CR LF pairs as the file's line ends.
QByteArray withLineEnding(QByteArrayView crLfText, LineEnding ending)
{
    if (ending == LineEnding::CrLf)
        return crLfText.toByteArray();
    const char *p = crLfText.data();
    const qsizetype n = crLfText.size();
    // Replacing two bytes by one can only shorten the text, so the input's size is enough:
    // "a\r\nb" takes four bytes and leaves three.
    QByteArray out(n, Qt::Uninitialized);
    char *o = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        // Only whole pairs are converted; a lone CR or LF is copied as it is.
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
            *o++ = ending == LineEnding::Lf ? '\n' : '\r';
            ++i;
        } else {
            *o++ = p[i];
        }
    }
    out.truncate(o - out.data());
    return out;
}

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code)) + QLatin1Char('.');
}

// Fills the error and returns false, so that callers can return its result directly. A code of 0
// becomes EIO, so a failure does not carry the code for success.
bool fail(TextFileError &error, const QString &fileName, int code, const QString &step)
{
    error.fileName = fileName;
    error.code = code ? code : EIO;
    error.reason = step.isEmpty() ? systemReason(error.code)
                                  : step + QStringLiteral(": ") + systemReason(error.code);
    return false;
}

// Seconds and nanoseconds are joined into one number, so two changes within the same second can
// still be told apart where the file system records them.
FileIdentity identityFrom(const struct stat &st)
{
    FileIdentity identity;
    identity.known = true;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return identity;
}

QByteArray encodedName(const QString &path)
{
    return QFile::encodeName(path);
}

// Sets its own wording instead of going through fail, but still gives a code: EISDIR for a folder,
// EINVAL for the rest.
bool notRegular(TextFileError &error, const QString &fileName, mode_t mode)
{
    error.fileName = fileName;
    error.code = S_ISDIR(mode) ? EISDIR : EINVAL;
    error.reason = S_ISDIR(mode) ? QStringLiteral("It is a folder, not a file.")
                                 : QStringLiteral("It is a device or a pipe, not a regular file.");
    return false;
}

// Follows symbolic links to the file they finally name, which need not exist yet.
bool resolveLinks(const QString &path, QString &target, TextFileError &error)
{
    target = QFileInfo(path).absoluteFilePath();
    // The limit ends a circle of links, which is then reported as ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray name = encodedName(target);
        struct stat st;
        // A failed lstat also ends the search with success: the name may be a file yet to be
        // created, and write examines it with its own stat.
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        // A link whose size is reported as 0 gets a buffer of 4096 bytes instead.
        QByteArray link(st.st_size > 0 ? st.st_size + 1 : 4096, Qt::Uninitialized);
        const ssize_t length = ::readlink(name.constData(), link.data(), link.size());
        if (length < 0)
            return fail(error, path, errno, QStringLiteral("The link could not be read"));
        // readlink writes no terminating zero, so the length it returned has to end the name.
        link.truncate(length);
        const QString next = QFile::decodeName(link);
        // A relative link counts from the folder holding the link, not from the working directory;
        // an absolute one replaces the path altogether.
        target = QDir::cleanPath(QFileInfo(target).dir().absoluteFilePath(next));
    }
    return fail(error, path, ELOOP, {});
}

// Writes from offset 0, whatever the descriptor's position, and goes on after short writes. On
// false, errno holds the cause, so callers must read it before any other call.
bool writeAll(int fd, QByteArrayView bytes)
{
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    off_t offset = 0;
    while (left > 0) {
        // Each call is held to 1 GiB, as the system may write less than asked for in any case.
        const ssize_t written = ::pwrite(fd, p, size_t(qMin<qsizetype>(left, 1 << 30)), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            // A write that makes no progress sets no errno, so one is supplied; going on could
            // loop forever.
            errno = ENOSPC;
            return false;
        }
        p += written;
        offset += written;
        left -= written;
    }
    return true;
}

// Extended attributes of the old file onto the new one. Attributes of namespaces that the
// process may not write (security, trusted) are left to the system.
bool copyAttributes(const QByteArray &from, int fd)
{
    ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    // An empty list and a file system without attributes both mean there is nothing to carry over,
    // so they count as success.
    if (size <= 0)
        return size == 0 || errno == ENOTSUP;
    QByteArray names(size, Qt::Uninitialized);
    size = ::listxattr(from.constData(), names.data(), names.size());
    if (size < 0)
        return false;
    // The names come as one block, each ended by a zero byte, so the split leaves an empty last
    // piece that is skipped.
    for (const QByteArray &attribute : names.left(size).split('\0')) {
        if (attribute.isEmpty())
            continue;
        const ssize_t length = ::getxattr(from.constData(), attribute.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, Qt::Uninitialized);
        if (::getxattr(from.constData(), attribute.constData(), value.data(), value.size()) < 0)
            return false;
        if (::fsetxattr(fd, attribute.constData(), value.constData(), value.size(), 0) != 0
            && errno != EPERM && errno != ENOTSUP && errno != EACCES)
            return false;
    }
    return true;
}

// The mask can be read only by setting it, so it is set to 0 and put straight back. With a mask of
// 022 a new file gets 0666 & ~022 = 0644.
mode_t creationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Returns the error number itself and does not set errno; writeInPlace reads the result that way.
int defaultFallocate(int fd, off_t offset, off_t length)
{
    return ::posix_fallocate(fd, offset, length);
}

TextFile::Hooks defaultHooks()
{
    return { &::fsync, &::rename, &defaultFallocate };
}

// Rewrites the file itself, for when it cannot be replaced: room for the whole new content
// is reserved first, so a full disk fails before a byte of the old content is touched.
bool writeInPlace(const QString &target, QByteArrayView bytes, TextFileError &error)
{
    const QByteArray name = encodedName(target);
    // Opened without O_TRUNC, which would empty the file before room is reserved, and without
    // O_CREAT, as the file must already exist.
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(error, target, errno,
                    QStringLiteral("The file could not be opened for writing"));
    // Reserving room and writing clear the setuid and setgid bits for an unprivileged
    // process; they are put back afterwards.
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(error, target, code,
                    QStringLiteral("The file could not be opened for writing"));
    }
    // posix_fallocate refuses a length of 0, so empty content goes straight to the truncation.
    if (!bytes.isEmpty()) {
        const int reserved = TextFile::hooks().fallocate(fd, 0, off_t(bytes.size()));
        if (reserved != 0) {
            ::close(fd);
            return fail(error, target, reserved,
                        QStringLiteral("There is no room for the new content"));
        }
    }
    // The cut comes after the write and removes what is left of a longer old content: 60 bytes
    // written over 100 leave 40 to drop.
    if (!writeAll(fd, bytes) || ::ftruncate(fd, off_t(bytes.size())) != 0) {
        // Kept before close, which may change errno.
        const int code = errno;
        ::close(fd);
        return fail(error, target, code, QStringLiteral("The file could not be written"));
    }
    if ((st.st_mode & (S_ISUID | S_ISGID)) && ::fchmod(fd, st.st_mode & 07777) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(error, target, code,
                    QStringLiteral("The file's permissions could not be kept"));
    }
    if (TextFile::hooks().fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(error, target, code, QStringLiteral("The file could not be flushed to disk"));
    }
    // Some file systems report a failed write only on closing, so this result counts as well.
    if (::close(fd) != 0)
        return fail(error, target, errno, QStringLiteral("The file could not be closed"));
    return true;
}

// Flushes the folder entry, so that the rename too outlasts a crash. Failures are ignored, because
// the new file is already in place by then.
void syncDirectory(const QString &directory)
{
    const int fd = ::open(encodedName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// InPlace leaves the error untouched and asks the caller to rewrite the file; Failed means the
// error has been filled in.
enum class Replace { Done, InPlace, Failed };

// Writes bytes to a temporary file beside target and renames it over target. Gives InPlace
// when the file cannot be replaced without losing its owner, or the directory or the rename
// refuses; the temporary file is gone in every outcome but Done.
Replace replaceAtomically(const QString &target, const struct stat *old, QByteArrayView bytes,
                          TextFileError &error)
{
    const QFileInfo info(target);
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // mkostemp replaces the X's in this buffer, which from then on holds the real name.
    QByteArray pattern
        = encodedName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".kro-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        // Falling back needs a file to rewrite, so without an old one the failure is final.
        if (old)
            return Replace::InPlace;
        fail(error, target, errno, QStringLiteral("The file could not be created"));
        return Replace::Failed;
    }
    // An empty step means falling back to InPlace without an error, any other means Failed. The
    // errno passed in is evaluated before close and unlink can change it.
    auto abandon = [&](int code, const QString &step) {
        ::close(fd);
        ::unlink(pattern.constData());
        if (!step.isEmpty())
            fail(error, target, code, step);
        return step.isEmpty() ? Replace::InPlace : Replace::Failed;
    };
    if (old) {
        // A replacement that cannot keep the owner and group would hand the file to us.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0)
            return abandon(0, {});
        if (!copyAttributes(encodedName(target), fd))
            return abandon(errno, QStringLiteral("The file's attributes could not be kept"));
    }
    if (!writeAll(fd, bytes))
        return abandon(errno, QStringLiteral("The file could not be written"));
    // After the owner and the content: changing the owner clears the setuid and setgid
    // bits, and so does an unprivileged process's write.
    if (::fchmod(fd, old ? (old->st_mode & 07777) : creationMode()) != 0)
        return abandon(errno, QStringLiteral("The file's permissions could not be kept"));
    // The content must be on disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (TextFile::hooks().fsync(fd) != 0)
        return abandon(errno, QStringLiteral("The file could not be flushed to disk"));
    // Not handled by abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(pattern.constData());
        fail(error, target, code, QStringLiteral("The file could not be closed"));
        return Replace::Failed;
    }
    if (TextFile::hooks().rename(pattern.constData(), encodedName(target).constData()) != 0) {
        const int code = errno;
        ::unlink(pattern.constData());
        if (old)
            return Replace::InPlace;
        fail(error, target, code, QStringLiteral("The file could not be put in place"));
        return Replace::Failed;
    }
    syncDirectory(info.absolutePath());
    return Replace::Done;
}

} // namespace

QString TextFileError::message(const QString &what) const
{
    return QStringLiteral("%1\n%2\n%3").arg(what, fileName, reason);
}

namespace TextFile {

// Returned by reference, so a caller can exchange single functions; the change lasts until
// resetHooks.
Hooks &hooks()
{
    static Hooks current = defaultHooks();
    return current;
}

void resetHooks()
{
    hooks() = defaultHooks();
}

QByteArray decode(QByteArray bytes, TextFileFormat &format)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    // A mark with an odd number of bytes is not taken as UTF-16. Since FF and FE cannot occur in
    // UTF-8, such a file ends up as Windows-1252.
    const bool utf16 = bytes.size() >= 2 && bytes.size() % 2 == 0
        && ((b[0] == 0xff && b[1] == 0xfe) || (b[0] == 0xfe && b[1] == 0xff));
    QByteArray text;
    if (utf16) {
        const bool bigEndian = b[0] == 0xfe;
        format.encoding
            = bigEndian ? TextEncoding::Utf16BigEndian : TextEncoding::Utf16LittleEndian;
        format.byteOrderMark = true;
        QString decoded = fromUtf16(QByteArrayView(bytes).sliced(2), bigEndian);
        // Lets go of the file's bytes before the UTF-8 copy is made, so that three forms of a
        // large page need not be in memory at once.
        bytes = QByteArray();
        qsizetype end = decoded.size();
        while (end > 0 && decoded.at(end - 1) == QChar(CtrlZ))
            --end;
        decoded.truncate(end);
        text = decoded.toUtf8();
    } else {
        qsizetype end = bytes.size();
        while (end > 0 && bytes.at(end - 1) == char(CtrlZ))
            --end;
        bytes.truncate(end);
        const bool mark = bytes.startsWith("\xef\xbb\xbf");
        // The mark is left out of the check. If the rest is not valid, its three bytes are decoded
        // as Windows-1252 characters like any others, so they are not lost.
        if (isValidUtf8(QByteArrayView(bytes).sliced(mark ? 3 : 0))) {
            format.encoding = TextEncoding::Utf8;
            format.byteOrderMark = mark;
            if (mark)
                bytes.remove(0, 3);
            text = std::move(bytes);
        } else {
            format.encoding = TextEncoding::Windows1252;
            format.byteOrderMark = false;
            text = windows1252AsUtf8(bytes);
            bytes = QByteArray();
        }
    }
    // Has to be taken before the next line makes all line ends CR LF.
    format.lineEnding = firstLineEnding(text);
    return withCrLfLineEnds(std::move(text), FinalLineEnd::Added);
}

QByteArray encode(QByteArrayView documentUtf8, const TextFileFormat &format)
{
    // Converted while the text is still UTF-8, so one routine on single bytes serves every
    // encoding.
    QByteArray text = withLineEnding(documentUtf8, format.lineEnding);
    switch (format.encoding) {
    case TextEncoding::Utf8:
        return format.byteOrderMark ? text.prepend("\xef\xbb\xbf") : text;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return toUtf16(fromUtf8(text), format.encoding == TextEncoding::Utf16BigEndian,
                       format.byteOrderMark);
    case TextEncoding::Windows1252:
        return toWindows1252(fromUtf8(text));
    }
    return text;
}

// Follows links and gives a default identity when the file cannot be examined, so this is not
// reported as an error.
FileIdentity identityOf(const QString &path)
{
    struct stat st;
    if (::stat(encodedName(path).constData(), &st) != 0)
        return {};
    return identityFrom(st);
}

// A non-null missingCreated both permits creating a missing file and tells whether that happened;
// with null, a missing file is an error. On failure bytes is left empty.
bool read(const QString &path, QByteArray &bytes, FileIdentity &identity, TextFileError &error,
          bool *missingCreated, const std::function<void()> &progress)
{
    bytes.clear();
    identity = {};
    if (missingCreated)
        *missingCreated = false;
    const QByteArray name = encodedName(path);
    // Not blocking on open, so a FIFO without a writer is refused rather than waited for.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        if (code != ENOENT || !missingCreated)
            return fail(error, path, code, {});
        // O_EXCL makes this fail if another program has created the file since the first open, so
        // its content is not mistaken for an empty new file.
        const int created
            = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (created < 0)
            return fail(error, path, errno, QStringLiteral("The file could not be created"));
        ::close(created);
        *missingCreated = true;
        identity = identityOf(path);
        return true;
    }
    struct stat st;
    // Asks the open descriptor, not the path, so the checks apply to the very file that is read.
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(error, path, code, {});
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular(error, path, st.st_mode);
    }
    if (st.st_size > MaximumSize) {
        ::close(fd);
        error = { path, QStringLiteral("The file is too large."), EFBIG };
        return false;
    }
    constexpr qsizetype Chunk = qsizetype(8) << 20;
    try {
        // The reported size is only a first guess. For 10 bytes the first read fills the buffer,
        // the next round adds up to 8 MiB, a read of 0 ends the loop and truncate restores 10.
        bytes.resize(st.st_size);
        qsizetype filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                // The file grew since fstat; take what has been added, up to the limit.
                if (bytes.size() >= MaximumSize) {
                    char probe;
                    // At the limit one more byte decides: a file of exactly MaximumSize is
                    // accepted, a longer one refused.
                    if (::pread(fd, &probe, 1, filled) > 0) {
                        ::close(fd);
                        bytes.clear();
                        error = { path, QStringLiteral("The file is too large."), EFBIG };
                        return false;
                    }
                    break;
                }
                bytes.resize(qMin(bytes.size() + Chunk, MaximumSize));
            }
            const ssize_t got = ::pread(fd, bytes.data() + filled,
                                        size_t(qMin(Chunk, bytes.size() - filled)), filled);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                const int code = errno;
                ::close(fd);
                bytes.clear();
                return fail(error, path, code, {});
            }
            if (got == 0)
                break;
            filled += got;
            if (progress)
                progress();
        }
        bytes.truncate(filled);
    } catch (const std::bad_alloc &) {
        ::close(fd);
        bytes.clear();
        error = { path, QStringLiteral("The file is too large."), EFBIG };
        return false;
    }
    // The time stems from before the reading, so a change made meanwhile can still show up in a
    // later comparison. The size is that of the bytes actually read.
    identity = identityFrom(st);
    identity.size = bytes.size();
    ::close(fd);
    return true;
}

// On success identity describes the file as written, for comparison with later states. Errors
// found before the writing name the path given, later ones the target its links lead to.
bool write(const QString &path, QByteArrayView bytes, FileIdentity &identity, TextFileError &error)
{
    QString target;
    if (!resolveLinks(path, target, error))
        return false;
    struct stat st;
    // st is filled only when this succeeds, so each later use of it depends on exists.
    const bool exists = ::stat(encodedName(target).constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        return fail(error, path, errno, {});
    if (exists && !S_ISREG(st.st_mode))
        return notRegular(error, path, st.st_mode);
    // A file the user may not write stays as it is, even where its folder would let a new
    // file take its place.
    if (exists && ::access(encodedName(target).constData(), W_OK) != 0)
        return fail(error, path, errno, QStringLiteral("The file may not be written"));

    // Further hard links must keep seeing the file, so it is rewritten, not replaced.
    Replace outcome = exists && st.st_nlink > 1
        ? Replace::InPlace
        : replaceAtomically(target, exists ? &st : nullptr, bytes, error);
    if (outcome == Replace::Failed)
        return false;
    // InPlace arises only when the target exists, which writeInPlace relies on.
    if (outcome == Replace::InPlace && !writeInPlace(target, bytes, error))
        return false;
    identity = identityOf(target);
    return true;
}

} // namespace TextFile
