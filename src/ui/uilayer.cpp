/*
 * Sets up the widget layer in one pass and hands the core a callback that dismisses open dialogs.
 */
#include "ui/uilayer.h"

#include "core/errorhandler.h"
#include "ui/noticelabel.h"
#include "ui/paste.h"
#include "ui/programlook.h"
#include "ui/progresswindow.h"

#include <QApplication>
#include <QDialog>

namespace mrv {

void installUiLayer() {
    installProgramLook();
    installPasteRule();
    setFormsCloser([] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            // Rejecting ends a dialog as a cancel would; hidden dialogs and other windows stay
            // untouched.
            if (d && d->isVisible()) d->reject();
        }
    });
    installNoticeDisplay();
    installProgressWindow();
}

} // namespace mrv
