// What the kernel's page kinds draw above their boxes: the save/print page's title line, and the
// case's receipt read-only on the case-lines page, whose line pointer follows the user and whose list
// checks the case each time it takes the focus.
#include "cases/codes.h"
#include "cases/forms/receiptpanel.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "documents/caselines.h"
#include "documents/forms/documentform.h"
#include "documents/forms/kindwidgets.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QLayout>
#include <QVBoxLayout>

#include <map>

namespace mrv::documents {

namespace {

void titleLine(DocumentForm& form, QWidget* page, QVBoxLayout* lay) {
    auto* title = new lbtitle(QString(), page);
    lay->addWidget(title);
    form.setTitleLabel(title);
}

// The line panel as a form's lines page declares it, its captions worded for the case (none
// declared: the panel's own).
cases::ReceiptPanel::Options panelOptions(const DocumentForm& form) {
    cases::ReceiptPanel::Options o{[](int mode) { return cases::lineHeaders(mode); }, QString(), true};
    for (const Page& p : form.model().def().pages) {
        if (p.kind != &kinds::caseLinesPage() || !p.prices) continue;
        const PriceCaptions& c = *p.prices;
        if (!c.reference.isEmpty())
            o.priceCaptions = {{c.reference, 2}};
        else
            o.priceCaptions = {
                {c.source ? cases::priceSourceCaption(form.model().caseContext().priceSource) : QString()},
                {c.referenceAmount}};
        o.priceCaptions.push_back({c.unitPrice});
        o.priceCaptions.push_back({c.amount});
        o.dottedTotals = c.dottedTotals;
        break;
    }
    return o;
}

void caseLines(DocumentForm& form, QWidget* page, QVBoxLayout* lay) {
    if (!form.opened()) return;
    const cases::ReceiptPanel::Options options = panelOptions(form);
    const bool sourceOverColumn = !options.priceCaptions.empty() &&
                                  options.priceCaptions.front().columns == 1 &&
                                  !options.priceCaptions.front().text.isEmpty();
    auto* panel = new cases::ReceiptPanel(session().work()[QStringLiteral("master2")], options, page);
    panel->setObjectName(QStringLiteral("case_lines"));
    // The source stands over its column: not a second time beside its button.
    if (sourceOverColumn) panel->priceLabel()->hide();
    panel->showView(caseLinesView(form.model()));
    // A few lines in sight: the grid scrolls, the page keeps room for its boxes.
    const QFontMetrics fm(form.font());
    for (int mode : {cases::kVatInside, cases::kVatOnTop})
        if (MasterGrid* g = panel->grid(mode)) {
            g->setMinimumHeight(3 * fm.height() + 30);
            g->setMaximumHeight(3 * fm.height() + 30);
        }
    // Its rows close together, so that the page's own boxes stay in sight.
    for (QLayout* l : panel->findChildren<QLayout*>())
        l->setSpacing(std::min(l->spacing(), 2));
    if (panel->layout()) panel->layout()->setSpacing(2);
    QObject::connect(panel, &cases::ReceiptPanel::linePointed, &form, [&form, panel](qint64 recno) {
        runGuarded([&] { panel->showPointed(pointLine(form.model(), recno).pointed); });
    });
    // The list taking the focus is the case check, as the case viewer's is.
    QObject::connect(panel, &cases::ReceiptPanel::gridEntered, &form, [&form, panel] {
        runGuarded([&] {
            if (form.model().activate() == Outcome::Done) panel->showView(caseLinesView(form.model()));
            form.afterModel();
        });
    });
    lay->addWidget(panel, 1);
}

} // namespace

std::map<QString, PagePart> kernelPageParts() {
    return {
        {kinds::savePrintPage().name, titleLine},
        {kinds::caseLinesPage().name, caseLines},
        {kinds::continuationPage().name, titleLine},
    };
}

} // namespace mrv::documents
