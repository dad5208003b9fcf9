#pragma once
#include <functional>

class QWidget;

namespace lum {

// Makes a label a link: `mouseMove` on every move of the pointer over it, `click` on a left click
// released over it. Each runs through the standard error report.
void makeLink(QWidget *label, std::function<void()> mouseMove, std::function<void()> click);

} // namespace lum
