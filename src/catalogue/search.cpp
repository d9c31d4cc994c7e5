/*
 * Describes the searches for types, kinds and goods as data for a picker, and runs a picker on
 * such a description. Each search names its table, columns and options through searchOf(), and
 * option() attaches the rule that turns typed text into a filter. A kind search is also tied to
 * the type row that is current when it is built. SearchRun then passes the chosen record on to the
 * picker.
 */
#include "catalogue/search.h"

#include "catalogue/matching.h"
#include "core/session.h"

namespace mrv::catalogue {

namespace {

// An option of the catalogue's searches: its caption and box width, matched by the prefix or the
// suffix rule.
SearchMode option(const QString& caption, const QString& field, bool suffix, int width) {
    SearchMode m;
    m.option = caption;
    m.field = field;
    m.kind = SearchMode::Kind::Rule;
    m.width = width;
    // Captures by value because the rule is called after option() has returned, when references to
    // its parameters would dangle. Only the suffix rule is given the scope and the table itself;
    // the prefix rule works from the table's definition.
    m.rule = [field, suffix](const db::Cursor& c, const QString& text, const db::Filter& scope) {
        return suffix ? suffixRule(c.table(), scope, field, text) : prefixRule(c.def(), field, text);
    };
    return m;
}

SearchDef searchOf(const QString& title, const QString& alias, std::vector<PickerColumn> columns,
                   std::vector<SearchMode> options, int start, const QString& hint) {
    SearchDef s;
    s.picker.caption = title;
    s.picker.table = alias;
    s.picker.columns = std::move(columns);
    s.picker.modes = std::move(options);
    s.picker.startMode = start;
    s.picker.hint = {hint};
    // Set for every search built here, though only kindSearch() goes on to fill in a scope.
    s.picker.scoped = true;
    return s;
}

} // namespace

// Codes are matched by their ending and names by their beginning, as the true and false passed to
// option() decide.
SearchDef typeSearch(Register r) {
    const RegisterDef& d = registerDef(r);
    const bool c = r == Register::Consumables;
    const QString name = c ? QStringLiteral("ชื่อประเภทวัสดุสิ้นเปลือง") : QStringLiteral("ชื่อประเภทวัสดุถาวร");
    return searchOf(
        c ? QStringLiteral("ค้นหา ประเภทวัสดุสิ้นเปลือง") : QStringLiteral("ค้นหา ประเภทครุภัณฑ์"), d.typeAlias,
        {{QStringLiteral("รหัสประเภท"), QStringLiteral("idno")}, {name, d.typeName}},
        {option(QStringLiteral("รหัสประเภท F11"), QStringLiteral("idno"), true, 5),
         option(c ? QStringLiteral("ชื่อประเภทวัสดุสิ้นเปลือง F12") : QStringLiteral("ชื่อประเภทครุภัณฑ์ F12"),
                d.typeName, false, 50)},
        1, QStringLiteral("พบแล้วให้คลิกที่ตาราง หรือ Enter"));
}

SearchDef kindSearch(Register r) {
    const RegisterDef& d = registerDef(r);
    const bool c = r == Register::Consumables;
    // The type cursor must already stand on the wanted type, since its code and name are read here
    // once. Moving it later does not change a search already built.
    const db::Cursor& types = session().work()[d.typeAlias];
    const QString name = c ? QStringLiteral("ชื่อชนิดวัสดุสิ้นเปลือง") : QStringLiteral("ชื่อชนิดครุภัณฑ์");
    SearchDef s =
        searchOf(c ? QStringLiteral("ค้นหา ชนิดวัสดุสิ้นเปลือง") : QStringLiteral("ค้นหา ชนิดครุภัณฑ์"), d.kindAlias,
                 {{QStringLiteral("รหัสชนิด"), QStringLiteral("chanit")}, {name, QStringLiteral("n_chanit")}},
                 {option(QStringLiteral("รหัสชนิด F11"), QStringLiteral("chanit"), true, 7),
                  option(name + QStringLiteral(" F12"), QStringLiteral("n_chanit"), false, 50)},
                 1, QStringLiteral("พบแล้วให้คลิกที่ตาราง หรือ Enter"));
    s.typeLabel = c ? QStringLiteral("ประเภทวัสดุสิ้นเปลือง") : QStringLiteral("ประเภทครุภัณฑ์");
    s.typeCode = types.text(QStringLiteral("idno"));
    s.typeName = types.text(d.typeName);
    session().dta(34) = s.typeCode;
    // Limits the picker to kinds whose type code equals the one just read, the same code that was
    // put in dta(34).
    s.picker.scope = db::Filter::eq(d.kindType, s.typeCode);
    return s;
}

// Both barcodes and the name use the prefix rule, unlike the codes of types and kinds. The barcode
// boxes take 13 characters, the name 50.
SearchDef goodsSearch() {
    SearchDef s = searchOf(QStringLiteral("ค้นหา สินค้า/บาร์โค้ด"), QStringLiteral("sinka"),
                           {{QStringLiteral("บาร์โค้ดสินค้า"), QStringLiteral("bar1")},
                            {QStringLiteral("บาร์โค้ดโอน"), QStringLiteral("bar2")},
                            {QStringLiteral("ชื่อสินค้า"), QStringLiteral("n_sinka")},
                            {QStringLiteral("หน่วยที่นับ"), QStringLiteral("unit")}},
                           {option(QStringLiteral("บาร์โค้ดสินค้า F3"), QStringLiteral("bar1"), false, 13),
                            option(QStringLiteral("บาร์โค้ดโอน F4"), QStringLiteral("bar2"), false, 13),
                            option(QStringLiteral("ชื่อสินค้า F5"), QStringLiteral("n_sinka"), false, 50)},
                           2, QStringLiteral("พบแล้วให้คลิกที่ตารางหรือ Enter"));
    s.picker.onTop = true;
    return s;
}

// The run is built from the member def_, not from the parameter. Members are initialised in the
// order the class declares them, so def_ has to be declared before run_.
SearchRun::SearchRun(const SearchDef& def) : def_(def), run_(std::make_unique<PickerRun>(def_.picker)) {}

bool SearchRun::choose(qint64 recno) {
    // The first column's field goes along with the record: idno for types, chanit for kinds, bar1
    // for goods. Reordering the columns of a search therefore changes what is chosen, and an empty
    // column list would make front() invalid.
    return run_->choose(recno, def_.picker.columns.front().field);
}

} // namespace mrv::catalogue
