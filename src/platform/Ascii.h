#pragma once

#include <QtGlobal>
#include <cstring>

// The first byte from p on that is not plain ASCII, or end. Pages are mostly ASCII, so the
// scan goes eight bytes at a time.
inline const unsigned char *skipAscii(const unsigned char *p, const unsigned char *end)
{
    while (end - p >= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ull)
            break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}
