#include "ui/programlook.h"

#include "core/version.h"
#include "ui/thaifont.h"
#include "ui/thaistyle.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>

namespace mrv {

namespace {

// Gives each window shown without a title the program's caption; the system would show the
// executable's name.
class TitleGiver : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType type = w->windowType();
            // Only the system's title bar: the form's own title stays empty, as the form made it.
            if (w->isWindow() && type != Qt::ToolTip && type != Qt::Popup && type != Qt::SplashScreen &&
                w->windowTitle().isEmpty() && w->windowHandle())
                w->windowHandle()->setTitle(untitledCaption());
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

QString untitledCaption() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && !w->windowTitle().isEmpty()) return w->windowTitle();
    return programCaption();
}

void installProgramLook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The Thai face the program's fonts ship stands in where the named face is not installed.
    QFont::insertSubstitution(QStringLiteral("angsanaUPC"), QStringLiteral("Laksaman"));
    QApplication::setStyle(new ThaiStyle);
    QApplication::setFont(programFont());
    qApp->installEventFilter(new TitleGiver); // lives for the run
}

} // namespace mrv
