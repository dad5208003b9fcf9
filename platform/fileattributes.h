#pragma once
#include <QString>

namespace lum {

enum : quint32 {
    FILE_ATTRIBUTE_READONLY = 0x1,
    FILE_ATTRIBUTE_HIDDEN = 0x2,
    FILE_ATTRIBUTE_SYSTEM = 0x4,
    FILE_ATTRIBUTE_ARCHIVE = 0x20,
};

// Replaces a file's DOS attributes. They live in the user.DOSATTRIB extended attribute as Samba
// keeps them ("0x4" for the system attribute alone); the read-only attribute is the file's write
// permission, so clearing it lets the owner write. False when any part could not be set.
bool setFileAttributes(const QString &path, quint32 attributes);

} // namespace lum
