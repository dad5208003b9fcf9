#pragma once
#include <QIcon>
#include <QString>

// The shared pictures (background, button glyphs) live in the shell's resource file under
// ":/pictures/". The shell is a static library, so its resources are registered explicitly.
void initPictures();

// A glyph by its plain name, e.g. picture("help") for ":/pictures/help.svg".
QIcon picture(const QString &name);
