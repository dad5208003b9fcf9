#pragma once
#include <QIcon>
#include <QString>
#include <initializer_list>
#include <utility>

class QAbstractButton;

// The shared pictures (background, button glyphs) live in the shell's resource file under
// ":/pictures/". The shell is a static library, so its resources are registered explicitly.
void initPictures();

// A glyph by its plain name, e.g. picture("help") for ":/pictures/help.svg".
QIcon picture(const QString &name);

// Gives each button its glyph.
void setPictures(std::initializer_list<std::pair<QAbstractButton *, const char *>> buttons);
