#pragma once
// The catalogue forms' picture buttons: the installation's picture of the program folder, or the
// style's own where the file is missing; the tooltip names the key. No tab stop.
#include <QStyle>

class QPushButton;
class QWidget;

namespace mrv::catalogue {

QPushButton* pictureButton(const QString& file, QStyle::StandardPixmap fallback, const QString& tip,
                           QWidget* parent);

} // namespace mrv::catalogue
