// Small picture headers written byte by byte, so each test shows the fields it is about.
#pragma once

#include <QByteArray>
#include <initializer_list>

namespace tz::test
{

inline void putLE(QByteArray& b, qsizetype at, quint64 v, int n)
{
    if (b.size() < at + n)
        b.resize(at + n, '\0');
    for (int i = 0; i < n; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

inline void putBE(QByteArray& b, qsizetype at, quint64 v, int n)
{
    if (b.size() < at + n)
        b.resize(at + n, '\0');
    for (int i = 0; i < n; ++i)
        b[at + i] = char((v >> (8 * (n - 1 - i))) & 0xFF);
}

inline QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int x : list)
        b.append(char(x));
    return b;
}

// The PNG signature and the IHDR chunk's size fields.
inline QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray b = bytes({137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
    putBE(b, 16, width, 4);
    putBE(b, 20, height, 4);
    b.append(QByteArray(9, '\0'));
    return b;
}

inline QByteArray gifHeader(quint16 width, quint16 height)
{
    QByteArray b("GIF89a");
    putLE(b, 6, width, 2);
    putLE(b, 8, height, 2);
    b.append(QByteArray(20, '\0'));
    return b;
}

// A BMP with the common 40-byte information header; height may be negative (rows top-down).
inline QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray b("BM");
    putLE(b, 2, 54, 4);
    putLE(b, 10, 54, 4);
    putLE(b, 14, 40, 4);
    putLE(b, 18, quint32(width), 4);
    putLE(b, 22, quint32(height), 4);
    putLE(b, 26, 1, 2);
    putLE(b, 28, 24, 2);
    b.resize(54, '\0');
    return b;
}

// A JPEG segment: marker, then the big-endian length that counts itself, then the payload.
inline QByteArray jpegSegment(int marker, qsizetype payload, char fill = 'x')
{
    QByteArray b = bytes({0xFF, marker});
    putBE(b, 2, quint64(payload + 2), 2);
    b.append(QByteArray(payload, fill));
    return b;
}

inline QByteArray jpegFrame(int marker, quint16 width, quint16 height)
{
    QByteArray b = bytes({0xFF, marker, 0, 11, 8});
    putBE(b, 5, height, 2);
    putBE(b, 7, width, 2);
    b.append(bytes({1, 1, 0x11, 0}));
    return b;
}

inline QByteArray jpegStart()
{
    return bytes({0xFF, 0xD8});
}
inline QByteArray jpegEnd()
{
    return QByteArray(12, '\0') + bytes({0xFF, 0xD9});
}

} // namespace tz::test
