// Pieces the required-features stage's forms share: the server-dated date box, the case's department,
// an amount in words, the amount link rows.
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/specifications/specifications.h"

namespace mrv::documents::specifications {

using namespace parts;

// The stock option kind under another name; registerWidgets() attaches the stacked widget to that
// name.
const BoxKind& optionColumn() {
    static const BoxKind k = [] {
        BoxKind c = kinds::option();
        c.name = QStringLiteral("option_column");
        return c;
    }();
    return k;
}

// The source supplies the server date, while bind names where the date is kept.
Box serverDated(const char* id, int page, Binding bind, const QString& label) {
    Box b = date(id, page, std::move(bind), label);
    b.source = rules::serverDate();
    return b;
}

// The picker fills all three boxes. The hidden abbreviation takes the id box as its blankOf, so
// the id must be added first.
Department addDepartment(DocumentDef& d, int page, const QString& label, bool f9) {
    Box nameBox = text("namepart", page, Binding::field("namepart"), label);
    nameBox.readOnly = true;
    Department dep;
    dep.name = d.add(nameBox);
    dep.id = d.add(
        hidden(number("idplace", page, Binding::field("idplace"), {}, rules::firstRow("kgroup", "idno"))));
    Box place = hidden(text("place", page, Binding::field("place"), {}, rules::firstRow("kgroup", "yopart")));
    place.blankOf = dep.id;
    dep.abbreviation = d.add(place);
    Button pick = personPicker("department", page, kinds::department(), {}, QStringLiteral("เลือกหน่วยงาน"),
                               dep.name, dep.id, dep.abbreviation);
    if (f9) pick.key = QStringLiteral("F9");
    pick.checks = false;
    pick.beside = dep.name;
    d.add(pick);
    return dep;
}

// Captures the ref by value and reads the number when the source is evaluated, so the words follow
// later edits of the box.
Source boxWords(const BoxRef& box) {
    return [box](const Context& c) { return db::Value(tmon(c.form.numberOf(box)).trimmed()); };
}

// One row per cited document, each aimed at the same boxes; requestField names the request memo's
// field.
std::vector<LinkRow> amountRows(std::vector<BoxRef> boxes, const char* requestField) {
    using citations::valueRow;
    return {valueRow(parts::kReceipt, "d_num14_2", rules::caseAmount(), boxes),
            valueRow(citations::kRequestMemo, "d_num14_2", rules::field(requestField), boxes),
            valueRow(citations::kApprovalReport, "d_num14_2", rules::field("anu3"), boxes)};
}

// Twenty items a page and at least one page: 0 and 20 give 1, 21 gives (21 - 1) / 20 + 1 = 2.
int itemPages(int orderline) {
    return (std::max(orderline, 1) - 1) / 20 + 1;
}

// Keeps addresses, so each function must return an object that lives as long as the program.
const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {&f2bj4(),   &f2bj3(),  &f2tang(),
                                                        &f2klang(), &f2chop(), &f2bogo06()};
    return all;
}

} // namespace mrv::documents::specifications
