#include "pictures.h"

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
