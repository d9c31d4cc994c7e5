#include "catalogue/search.h"

#include "catalogue/matching.h"
#include "core/session.h"

namespace mrv::catalogue {

SearchDef typeSearch(Register r) {
    const RegisterDef& d = registerDef(r);
    const bool c = r == Register::Consumables;
    SearchDef s;
    s.title = c ? QStringLiteral("ค้นหา ประเภทวัสดุสิ้นเปลือง") : QStringLiteral("ค้นหา ประเภทครุภัณฑ์");
    s.alias = d.typeAlias;
    const QString name = c ? QStringLiteral("ชื่อประเภทวัสดุสิ้นเปลือง") : QStringLiteral("ชื่อประเภทวัสดุถาวร");
    s.columns = {{QStringLiteral("รหัสประเภท"), QStringLiteral("idno")}, {name, d.typeName}};
    s.options = {{QStringLiteral("รหัสประเภท F11"), QStringLiteral("idno"), MatchRule::Suffix, 5},
                 {c ? QStringLiteral("ชื่อประเภทวัสดุสิ้นเปลือง F12") : QStringLiteral("ชื่อประเภทครุภัณฑ์ F12"),
                  d.typeName, MatchRule::Prefix, 50}};
    s.startOption = 1;
    s.hint = QStringLiteral("พบแล้วให้คลิกที่ตาราง หรือ Enter");
    return s;
}

SearchDef kindSearch(Register r) {
    const RegisterDef& d = registerDef(r);
    const bool c = r == Register::Consumables;
    const db::Cursor& types = session().work()[d.typeAlias];
    SearchDef s;
    s.title = c ? QStringLiteral("ค้นหา ชนิดวัสดุสิ้นเปลือง") : QStringLiteral("ค้นหา ชนิดครุภัณฑ์");
    s.alias = d.kindAlias;
    s.typeLabel = c ? QStringLiteral("ประเภทวัสดุสิ้นเปลือง") : QStringLiteral("ประเภทครุภัณฑ์");
    s.typeCode = types.text(QStringLiteral("idno"));
    s.typeName = types.text(d.typeName);
    session().dta(34) = s.typeCode;
    s.base = db::Filter::eq(d.kindType, s.typeCode);
    const QString name = c ? QStringLiteral("ชื่อชนิดวัสดุสิ้นเปลือง") : QStringLiteral("ชื่อชนิดครุภัณฑ์");
    s.columns = {{QStringLiteral("รหัสชนิด"), QStringLiteral("chanit")}, {name, QStringLiteral("n_chanit")}};
    s.options = {{QStringLiteral("รหัสชนิด F11"), QStringLiteral("chanit"), MatchRule::Suffix, 7},
                 {name + QStringLiteral(" F12"), QStringLiteral("n_chanit"), MatchRule::Prefix, 50}};
    s.startOption = 1;
    s.hint = QStringLiteral("พบแล้วให้คลิกที่ตาราง หรือ Enter");
    return s;
}

SearchDef goodsSearch() {
    SearchDef s;
    s.title = QStringLiteral("ค้นหา สินค้า/บาร์โค้ด");
    s.alias = QStringLiteral("sinka");
    s.columns = {{QStringLiteral("บาร์โค้ดสินค้า"), QStringLiteral("bar1")},
                 {QStringLiteral("บาร์โค้ดโอน"), QStringLiteral("bar2")},
                 {QStringLiteral("ชื่อสินค้า"), QStringLiteral("n_sinka")},
                 {QStringLiteral("หน่วยที่นับ"), QStringLiteral("unit")}};
    s.options = {{QStringLiteral("บาร์โค้ดสินค้า F3"), QStringLiteral("bar1"), MatchRule::Prefix, 13},
                 {QStringLiteral("บาร์โค้ดโอน F4"), QStringLiteral("bar2"), MatchRule::Prefix, 13},
                 {QStringLiteral("ชื่อสินค้า F5"), QStringLiteral("n_sinka"), MatchRule::Prefix, 50}};
    s.startOption = 2;
    s.hint = QStringLiteral("พบแล้วให้คลิกที่ตารางหรือ Enter");
    s.onTop = true;
    return s;
}

db::Filter searchCondition(db::Cursor& c, const SearchOption& option, const QString& text,
                           const db::Filter& base) {
    if (option.rule == MatchRule::Prefix) return prefixRule(c.def(), option.field, text);
    return suffixRule(c.table(), base, option.field, text);
}

SearchRun::SearchRun(const SearchDef& def) : def_(def), cursor_(session().work()[def.alias]) {
    cursor_.revert();
    opened_ = cursor_.eof() ? 0 : cursor_.recno();
    session().dta(4) = cursor_.recno();
    cursor_.setFilter(def_.base);
    if (opened_) cursor_.go(opened_);
}

SearchRun::~SearchRun() {
    if (finished_) return;
    try {
        cancel();
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

void SearchRun::selectOption() {
    first();
}

void SearchRun::first() {
    cursor_.setFilter(def_.base);
    cursor_.top();
}

void SearchRun::last() {
    cursor_.setFilter(def_.base);
    cursor_.bottom();
}

void SearchRun::type(int option, const QString& text) {
    const SearchOption& o = def_.options.at(size_t(option));
    cursor_.setFilter(def_.base && searchCondition(cursor_, o, text, def_.base));
    cursor_.top();
}

bool SearchRun::listed(qint64 recno) const {
    if (recno <= 0) return false;
    const db::Filter now = cursor_.filter();
    cursor_.setFilter(now && db::Filter::recnoIn(recno, recno));
    const bool in = cursor_.count() > 0;
    cursor_.setFilter(now);
    return in;
}

bool SearchRun::choose(qint64 recno) {
    if (finished_ || !listed(recno)) return false;
    cursor_.setFilter(def_.base);
    cursor_.go(recno);
    session().dta(4) = recno;
    finished_ = true;
    return true;
}

void SearchRun::cancel() {
    if (finished_) return;
    finished_ = true;
    cursor_.setFilter(def_.base);
    cursor_.go(opened_);
    session().dta(4) = cursor_.recno();
}

} // namespace mrv::catalogue
