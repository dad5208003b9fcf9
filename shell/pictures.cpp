/*
 * Registers the embedded picture resources at most once, through a function-local static, and
 * builds icons and button glyphs by plain name from the SVG files under :/pictures/.
 */
#include "pictures.h"

#include <QAbstractButton>

static bool registerResources()
{
    Q_INIT_RESOURCE(pictures);
    return true;
}

void initPictures()
{
    static const bool registered = registerResources();
    (void)registered;
}

QIcon picture(const QString &name)
{
    initPictures();
    return QIcon(QStringLiteral(":/pictures/%1.svg").arg(name));
}

void setPictures(std::initializer_list<std::pair<QAbstractButton *, const char *>> buttons)
{
    for (const auto &[button, name] : buttons)
        button->setIcon(picture(QString::fromLatin1(name)));
}
