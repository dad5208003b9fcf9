#pragma once
#include <QStringList>

// The fixed instructions of the lessons' help windows, one entry per line.
QStringList literacyHelpLines();
QStringList poemsHelpLines();
QStringList englishHelpLines();
