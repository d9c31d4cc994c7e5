/*
 * Makes a button that hands its page and topic to the installed help hook when clicked.
 */
#include "ui/helpbutton.h"

#include "core/apphooks.h"
#include "ui/form.h"

#include <QPushButton>
#include <QStyle>

namespace mrv {

QPushButton* helpButton(Form* form, const QString& page, const QString& topic, HelpLook look) {
    auto* b = new QPushButton(form);
    if (look == HelpLook::Picture) {
        b->setIcon(form->style()->standardIcon(QStyle::SP_DialogHelpButton));
        b->setFocusPolicy(Qt::NoFocus);
    } else {
        b->setText(QStringLiteral("?"));
    }
    b->setToolTip(QStringLiteral("วิธีใช้"));
    // Set once, when the button is made; the click tests the hook again because it may have been
    // taken away since.
    b->setEnabled(bool(appHooks().hw));
    form->onClick(b, [page, topic] {
        if (appHooks().hw) appHooks().hw(page, topic);
    });
    return b;
}

} // namespace mrv
