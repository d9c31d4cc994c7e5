#pragma once
// The tally family's widgets, registered as a family registers its kinds' widgets: the transfer
// code in a line with its dashes, the totals page's line above the boxes.
#include "documents/forms/documentform.h"
#include "documents/forms/kindwidgets.h"
#include "tally.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace mrv::test::tally {

inline void registerWidgets() {
    registerBoxWidget(transferCode().name,
                      {.make = [](DocumentForm& f, const Box& b, QWidget* parent) -> QWidget* {
                           auto* e = new QLineEdit(parent);
                           const QString id = b.id;
                           QObject::connect(e, &QLineEdit::textEdited, &f, [&f, id](const QString& now) {
                               f.model().set(id, now);
                               f.afterModel();
                           });
                           return e;
                       },
                       .paint =
                           [](DocumentForm& f, QWidget* w, const Box& b) {
                               const QString d = f.model().textOf(b.id).trimmed();
                               auto* e = static_cast<QLineEdit*>(w);
                               if (!e->hasFocus() && d.size() == 13)
                                   e->setText(d.left(1) + u'-' + d.mid(1, 5) + u'-' + d.mid(6));
                           }});
    registerPagePart(totalsPage().name, [](DocumentForm& f, QWidget* page, QVBoxLayout* lay) {
        auto* l = new QLabel(totalsLine(f.model()), page);
        l->setObjectName(QStringLiteral("totals"));
        lay->addWidget(l);
    });
}

} // namespace mrv::test::tally
