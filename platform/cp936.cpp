/*
 * Converts text to code page 936 through iconv, writing one "?" for each character that the code
 * page lacks. The length and right-cut helpers measure the bytes of that result. When iconv has no
 * CP936 converter, the locale's 8-bit encoding is used instead.
 */
#include "cp936.h"
#include <iconv.h>
#include <cerrno>

namespace lum {

QByteArray toCp936(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return text.toLocal8Bit();
    QByteArray out;
    out.resize(utf8.size() * 2 + 4);
    char *in = const_cast<char *>(utf8.constData());
    size_t inLeft = static_cast<size_t>(utf8.size());
    char *dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1))
            break;
        // Any other error ends the loop, keeping what has been converted so far.
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // A character that code page 936 lacks becomes "?", as the system's conversion does.
        if (outLeft == 0)
            break;
        *dst++ = '?';
        // The failing byte is consumed here, and the loop below also skips its UTF-8 continuation
        // bytes (10xxxxxx), so a three-byte character yields a single "?".
        --outLeft;
        ++in;
        --inLeft;
        while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    // The buffer shrinks to the bytes actually written.
    out.resize(dst - out.data());
    return out;
}

qsizetype cp936Length(const QString &text) { return toCp936(text).size(); }

QByteArray cp936Right(const QString &text, qsizetype count)
{
    const QByteArray bytes = toCp936(text);
    return bytes.size() <= count ? bytes : bytes.right(count);
}

} // namespace lum
