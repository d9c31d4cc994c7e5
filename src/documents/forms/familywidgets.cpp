// The widgets of the kinds the required-features and letter families bring: a choice drawn as a column
// (the reference-price sources of the budget table) and a wording choice whose choice rewrites the
// page's sample texts (the supporting documents). Both are the kernel's option row, rearranged or
// followed by the box's leave rules.
#include "documents/forms/documentform.h"
#include "documents/forms/kindwidgets.h"
#include "documents/letters/letters.h"
#include "documents/model.h"
#include "documents/specifications/specifications.h"

#include <QBoxLayout>
#include <QTimer>
#include <QVariant>

#include <map>

namespace mrv::documents {

std::map<QString, BoxWidget> familyBoxWidgets(const std::map<QString, BoxWidget>& kernel) {
    std::map<QString, BoxWidget> out;
    const BoxWidget row = kernel.at(kinds::option().name);
    BoxWidget column = row;
    column.make = [row](DocumentForm& f, const Box& b, QWidget* parent) {
        QWidget* w = row.make(f, b, parent);
        if (auto* lay = qobject_cast<QBoxLayout*>(w->layout())) lay->setDirection(QBoxLayout::TopToBottom);
        return w;
    };
    out[specifications::optionColumn().name] = column;

    // A choice made by a click or by its Ctrl key reaches the model as a set; the page's texts follow
    // once it is painted, outside the paint.
    BoxWidget wording = row;
    wording.paint = [row](DocumentForm& f, QWidget* w, const Box& b) {
        row.paint(f, w, b);
        const int chosen = f.model().optionOf(b.id);
        const QVariant was = w->property("applied");
        w->setProperty("applied", chosen);
        if (!was.isValid() || was.toInt() == chosen) return;
        const QString id = b.id;
        QTimer::singleShot(0, &f, [&f, id] {
            if (f.model().closed()) return;
            f.model().leave(id);
            f.afterModel();
        });
    };
    out[letters::wording().name] = wording;
    return out;
}

} // namespace mrv::documents
