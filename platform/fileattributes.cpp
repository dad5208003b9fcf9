#include "fileattributes.h"

#include <QFile>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace lum {

bool setFileAttributes(const QString &path, quint32 attributes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return false;
    const mode_t writable = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) ? st.st_mode & ~writable : st.st_mode | S_IWUSR;
    const bool modeSet = ::chmod(name.constData(), mode & 07777) == 0;
    // Samba's oldest form, which every version of it reads: the hex text with its zero byte.
    const QByteArray dos = "0x" + QByteArray::number(attributes, 16);
    const bool dosSet = ::setxattr(name.constData(), "user.DOSATTRIB", dos.constData(), dos.size() + 1, 0) == 0;
    return modeSet && dosSet;
}

} // namespace lum
