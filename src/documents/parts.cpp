#include "documents/parts.h"

#include "documents/rules.h"

namespace mrv::documents::parts {

namespace {

QString id(const char* s) {
    return QString::fromLatin1(s);
}

} // namespace

Box text(const char* boxId, int page, Binding bind, const QString& label, Source source) {
    Box b;
    b.id = id(boxId);
    b.page = page;
    b.kind = BoxKind::Text;
    b.bind = std::move(bind);
    b.label = label;
    b.source = std::move(source);
    return b;
}

Box number(const char* boxId, int page, Binding bind, const QString& label, Source source) {
    Box b = text(boxId, page, std::move(bind), label, std::move(source));
    b.kind = BoxKind::Number;
    return b;
}

Box money(const char* boxId, int page, Binding bind, const QString& label) {
    Box b = text(boxId, page, std::move(bind), label);
    b.kind = BoxKind::Money;
    return b;
}

Box date(const char* boxId, int page, Binding bind, const QString& label) {
    Box b = text(boxId, page, std::move(bind), label);
    b.kind = BoxKind::Date;
    return b;
}

Box hidden(Box b, Write write) {
    b.hidden = true;
    b.write = write;
    return b;
}

Box rank(const char* boxId, int page, Binding bind, Source source, const char* blankOf) {
    Box b = text(boxId, page, std::move(bind), QString(), std::move(source));
    b.tip = kRankTip;
    if (blankOf) b.blankOf = id(blankOf);
    return b;
}

std::vector<Box> directorSigner(int page, const char* slicePrefix, const QString& caption) {
    const auto slice = [slicePrefix](const char* part) {
        return Binding{Binding::Kind::Slice, id(slicePrefix) + QStringLiteral("_director_") + id(part)};
    };
    std::vector<Box> out;
    out.push_back(rank("director_rank", page, slice("rank"), rules::address("sadmin1"), "director_name"));
    out.push_back(text("director_name", page, slice("name"), caption, rules::address("admin1")));
    for (int line = 1; line <= 2; ++line) {
        Box p = text(line == 1 ? "director_pos1" : "director_pos2", page, slice(line == 1 ? "pos1" : "pos2"),
                     {}, rules::directorPosition(line));
        p.blankOf = QStringLiteral("director_name");
        if (line == 2) p.shown = [](const DocumentModel&) { return rules::actingDirector(); };
        out.push_back(p);
    }
    return out;
}

std::vector<Button> directorButtons(int page) {
    Button acting = fillButton("director_default", page, QStringLiteral("ให้ค่าเป็น ชื่อ/ตำแหน่ง ตามกำหนดเจ้าหน้าที่"),
                               {{QStringLiteral("director_rank"), rules::address("sadmin1")},
                                {QStringLiteral("director_name"), rules::address("admin1")},
                                {QStringLiteral("director_pos1"), rules::address("admin2_1")},
                                {QStringLiteral("director_pos2"), rules::address("admin2_2")}},
                               "director_name");
    acting.shown = [](const DocumentModel&) { return rules::actingDirector(); };
    return {personPicker("director_staff", page, Picker::Staff, {}, kStaffTip, "director_rank",
                         "director_name", "director_pos1"),
            acting};
}

Box caseIdBox(int page) {
    Box b = number("case_id", page, Binding::none(), QStringLiteral("รหัสใบเสร็จ"), rules::caseId());
    b.width = 6;
    b.readOnly = true;
    b.load = Load::Default;
    b.write = Write::Never;
    return b;
}

Box officeLine(int page) {
    Box b = text("office", page, Binding::none(), QStringLiteral("ส่วนราชการ"), rules::officeLine(1));
    b.width = 200;
    b.load = Load::Default;
    b.write = Write::Never;
    return b;
}

std::vector<Button> officeLineButtons(int page) {
    const std::pair<const char*, const char16_t*> tips[] = {
        {"office_address", u"ให้ค่าเป็น ชื่อสำนักงาน ที่อยู่"},
        {"office_province", u"ให้ค่าเป็น ชื่อสำนักงาน สังกัดระดับจังหวัด"},
        {"office_department", u"ให้ค่าเป็น ชื่อสำนักงาน สังกัดระดับกรม"},
    };
    std::vector<Button> out;
    for (int rule = 1; rule <= 3; ++rule)
        out.push_back(fillButton(tips[rule - 1].first, page, QString::fromUtf16(tips[rule - 1].second),
                                 {{QStringLiteral("office"), rules::officeLine(rule)}}, "office"));
    return out;
}

Button fillButton(const char* buttonId, int page, const QString& tip, std::vector<Fill> fills,
                  const char* beside) {
    Button b;
    b.id = id(buttonId);
    b.page = page;
    b.tip = tip;
    b.action = Action::Fill;
    b.checks = true;
    b.fills = std::move(fills);
    b.beside = beside ? id(beside) : (b.fills.empty() ? QString() : b.fills.front().box);
    return b;
}

std::vector<Button> dateButtons(const char* box, int page, std::initializer_list<DateButton> kinds,
                                const QString& serverTip) {
    std::vector<Button> out;
    for (DateButton k : kinds) {
        switch (k) {
        case DateButton::FiscalStart:
            out.push_back(fillButton((id(box) + QStringLiteral("_fy_start")).toLatin1().constData(), page,
                                     QStringLiteral("วันเดือนปี เริ่มต้นปีงบประมาณ"),
                                     {{id(box), rules::fiscalYearStart()}}));
            break;
        case DateButton::Server:
            out.push_back(fillButton((id(box) + QStringLiteral("_server")).toLatin1().constData(), page,
                                     serverTip, {{id(box), rules::serverDate()}}));
            break;
        case DateButton::FiscalEnd:
            out.push_back(fillButton((id(box) + QStringLiteral("_fy_end")).toLatin1().constData(), page,
                                     QStringLiteral("วันเดือนปี สิ้นสุดปีงบประมาณ"),
                                     {{id(box), rules::fiscalYearEnd()}}));
            break;
        }
    }
    return out;
}

Button copyDate(const char* from, int page, std::initializer_list<const char*> to) {
    std::vector<Fill> fills;
    for (const char* target : to)
        fills.push_back({id(target), rules::boxOf(from)});
    return fillButton("copy_date", page, QStringLiteral("Link วันเดือนปี ไปทุกช่อง ของฟอร์มนี้"), std::move(fills),
                      from);
}

Button personPicker(const char* buttonId, int page, Picker picker, const QString& caption, const QString& tip,
                    const char* rankBox, const char* nameBox, const char* positionBox) {
    Button b;
    b.id = id(buttonId);
    b.page = page;
    b.caption = caption;
    b.tip = tip;
    b.action = Action::Pick;
    b.checks = true;
    b.picker = picker;
    b.targets = {rankBox ? id(rankBox) : QString(), nameBox ? id(nameBox) : QString(),
                 positionBox ? id(positionBox) : QString()};
    b.beside = nameBox ? id(nameBox) : positionBox ? id(positionBox) : QString();
    return b;
}

std::vector<Button> printAll(int page) {
    Button on;
    on.id = QStringLiteral("print_all");
    on.page = page;
    on.caption = QStringLiteral("พิมพ์");
    on.tip = QStringLiteral("พิมพ์ทุกรายการ");
    on.action = Action::PrintAll;
    on.checks = true;
    on.on = true;
    Button off = on;
    off.id = QStringLiteral("print_none");
    off.caption = QStringLiteral("ไม่พิมพ์");
    off.tip = QStringLiteral("ไม่พิมพ์ทุกรายการ");
    off.on = false;
    return {on, off};
}

Button viewer() {
    Button b;
    b.id = QStringLiteral("viewer");
    b.page = -1;
    b.caption = QStringLiteral("รายการ F5");
    b.action = Action::Viewer;
    b.checks = true;
    return b;
}

Box printModeBox(int page) {
    Box b;
    b.id = QStringLiteral("mode");
    b.page = page;
    b.kind = BoxKind::Option;
    b.label = QStringLiteral("เลือกรายการพิมพ์");
    b.options = {QStringLiteral("พิมพ์ข้อมูล ^H"), QStringLiteral("พิมพ์ฟอร์มและข้อมูล ^K"),
                 QStringLiteral("พิมพ์ฟอร์ม ^L")};
    b.load = Load::Default;
    b.source = rules::number(2);
    b.write = Write::Never;
    return b;
}

Box emblemBox(int page) {
    Box b = printModeBox(page);
    b.id = QStringLiteral("emblem");
    b.label = QStringLiteral("หัวกระดาษพิมพ์ ");
    b.options = {QStringLiteral("ตราครุฑ"), QStringLiteral("ตราเสมา"), QStringLiteral("ตรา สพฐ"),
                 QStringLiteral("ตราโรงเรียน"), QStringLiteral("ไม่พิมพ์ตรา")};
    b.tip = QStringLiteral("ตราโรงเรียน กำหนดที่ เมนู กำหนดตราโรงเรียน");
    b.source = rules::number(1);
    return b;
}

std::vector<Button> printButtons(int page) {
    auto make = [page](const char* buttonId, Action a, const QString& caption, const QString& tip) {
        Button b;
        b.id = id(buttonId);
        b.page = page;
        b.caption = caption;
        b.tip = tip;
        b.action = a;
        return b;
    };
    return {
        make("preview", Action::Preview, QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), {}),
        make("print", Action::Print, QStringLiteral("พิมพ์ F9"), QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์")),
        make("paper", Action::PaperHelp, QStringLiteral("ขนาดกระดาษ F7"),
             QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์")),
        make("keep_settings", Action::KeepSettings, {}, QStringLiteral("เก็บค่าตั้งพิมพ์ไว้ใช้ครั้งต่อไป")),
        make("restore_settings", Action::RestoreSettings, {}, QStringLiteral("ให้ค่าตั้งพิมพ์ ตามที่เก็บไว้")),
    };
}

} // namespace mrv::documents::parts
