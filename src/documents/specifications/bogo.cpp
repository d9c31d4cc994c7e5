// The table of the allotted budget and the reference price (form บก.06) of a purchase or a hire that
// is not construction work. Its budget ceiling and its officer are the drafter appointment's.
#include "cases/codes.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/specifications/specifications.h"

namespace mrv::documents::specifications {

namespace {

using namespace parts;
using namespace citations;
using B = Binding;
using Ph = PrintSlot::Phase;

// Indexes into d.pages: the form itself first, the save and print page second.
constexpr int kPage1 = 0, kPage2 = 1;

DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2bogo06");
    d.title = QStringLiteral("ตารางแสดงวงเงินงบประมาณที่ได้รับจัดสรรฯ การจัดซื้อ (แบบ บก.06)");
    d.hireTitle = QStringLiteral("ตารางแสดงวงเงินงบประมาณที่ได้รับจัดสรรฯ การจัดจ้าง ที่มิใช่งานก่อสร้าง (แบบ บก.06)");
    d.pages = {{QStringLiteral("หน้า 1 F2")}, {QStringLiteral("บันทึก / พิมพ์ F3"), &kinds::savePrintPage()}};

    const BoxRef caseId = d.add(caseIdBox(kPage1));
    // The ref is kept because the "Link ... B" button is placed beside this heading; the form name
    // below serves the C button in the same way.
    const TextRef heading = d.add(Text{kPage1,
                                       {},
                                       QStringLiteral("ตารางแสดงวงเงินงบประมาณที่ได้รับจัดสรรและรายละเอียดค่าใช้จ่าย"),
                                       {},
                                       QStringLiteral("heading")});
    const TextRef formName =
        d.add(Text{kPage1, {}, QStringLiteral("แบบ บก.06"), {}, QStringLiteral("form_name")});
    // The third value is the wording for a purchase, the fourth the one for a hire; the text
    // stands by the case id box.
    d.add(Text{kPage1, caseId, QStringLiteral("การจัดซื้อ"), QStringLiteral("การจัดจ้าง ที่มิใช่งานก่อสร้าง")});
    // Bound to the same krongkan_project slice that the two item list forms show read-only, so a
    // name saved here is the one they print.
    const BoxRef project =
        d.add(text("project", kPage1, B::slice("krongkan_project"), QStringLiteral("1. ชื่อโครงการ")));
    // Gives back refs to the department's name, id and abbreviation. The three describe one
    // department and are all in the save list below, so that they stay in step.
    const Department dep = addDepartment(d, kPage1, QStringLiteral("2. หน่วยงานเจ้าของโครงการ"), true);
    const BoxRef budget = d.add(
        money("budget", kPage1, B::slice("budget_ceiling"), QStringLiteral("3. วงเงินงบประมาณที่ได้รับจัดสรร")));
    const BoxRef priceDate = d.add(serverDated("price_date", kPage1, B::slice("bogo_date"),
                                               QStringLiteral("4. วันที่กำหนดราคากลาง (ราคาอ้างอิง) ณ วันที่")));
    // The choice is not made on this form: it shows priceSource of the case context and is
    // read-only. That is also why it has a flag but no place in d.save.
    Box sourceBox =
        printedOnly(optionBox("source", kPage1, QStringLiteral("5. แหล่งที่มาของราคากลาง (ราคาอ้างอิง)"),
                              {QStringLiteral("ใช้ราคาที่ได้จากการคำนวณตามหลักเกณฑ์ที่คณะกรรมการราคากลางกำหนด"),
                               QStringLiteral("ใช้ราคาที่ได้มาตรฐานข้อมูลราคาอ้างอิงของวัสดุที่กรมบัญชีกลางจัดทำ"),
                               QStringLiteral("ใช้ราคามาตรฐานที่สำนักงบประมาณหรือหน่วยงานกลางอื่นกำหนด"),
                               QStringLiteral("ใช้ราคาที่ได้จากการสิบราคาจากท้องตลาด"),
                               QStringLiteral("ใช้ราคาที่เคยซื้อหรือจ้างครั้งหลังสุดภายในระยะเวลาสองปีงบประมาณ"),
                               QStringLiteral("ใช้ราคาอื่นใดตามหลักเกณฑ์ วิธีการ หรือแนวทางปฏิบัติของหน่วยงานของรัฐนั้นๆ")},
                              1),
                    [](const Context& c) { return db::Value(Decimal(c.form.caseContext().priceSource)); });
    // optionBox has already set a kind, so this replacement must come after it and before the box
    // is added.
    sourceBox.kind = &optionColumn();
    sourceBox.readOnly = true;
    sourceBox.tip = QStringLiteral("Link จากการแก้ไขใบเสร็จ");
    const BoxRef source = d.add(sourceBox);
    // The officer boxes are bound to the drafter slices, so saving this form changes the drafter's
    // rank, name and position for whatever else reads those slices.
    const BoxRef officerRank = d.add(rank("officer_rank", kPage1, B::slice("drafter_rank")));
    const BoxRef officerName = d.add(text("officer_name", kPage1, B::slice("drafter_name"),
                                          QStringLiteral("6. รายชื่อผู้รับผิดชอบกำหนดราคากลาง")));
    const BoxRef officerPos =
        d.add(text("officer_pos", kPage1, B::slice("drafter_pos"), QStringLiteral("ตำแหน่ง")));
    // No caption is given because the name box carries the words as its own label, and no date ref
    // because the form has no signing date.
    d.signers.push_back({.id = QStringLiteral("officer"),
                         .page = kPage1,
                         .caption = {},
                         .rank = officerRank,
                         .name = officerName,
                         .position = officerPos});
    d.add(printChoicesHeading(kPage2));
    const BoxRef mode = d.add(printModeBox(kPage2));

    // --- buttons
    d.add(valueDialogButton(kPage1, budget, {{budget, rules::caseAmount()}}));
    d.add(dateButtons(priceDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd},
                      kServerTip + u' '));
    // The date of the appointment memo is used when there is one, otherwise the server's date, so
    // the button still gives a date before that memo is dated. byApproval does the same with the
    // approval memo's date.
    const Fill byAppointment{priceDate, dateOr(rules::sliceOf("klang_memo_date"), rules::serverDate())};
    const Fill byApproval{priceDate, dateOr(rules::sliceOf("chop_memo_date"), rules::serverDate())};
    // One list shared by the officer buttons and both link buttons, so B and C bring in the same
    // person and differ in the date they take. It reads the slices, not the boxes on the form.
    const std::vector<Fill> appointed = {{officerRank, rules::sliceOf("drafter_rank")},
                                         {officerName, rules::sliceOf("drafter_name")},
                                         {officerPos, rules::sliceOf("drafter_pos")}};
    // Builds a fill button and then puts the caption on it, since fillButton takes only the tip.
    // The fills come in by value, so moving them on leaves the caller's shared list whole for the
    // next button.
    auto letter = [](const char* id, const QString& caption, const QString& tip, std::vector<Fill> fills,
                     const Anchor& beside) {
        Button b = fillButton(id, kPage1, tip, std::move(fills), beside);
        b.caption = caption;
        return b;
    };
    // B stands for the appointment memo and C for the approval memo on all these buttons. Both
    // date buttons write the same price date, so the last one pressed wins.
    d.add(letter("date_b", QStringLiteral("B"),
                 QStringLiteral("ตรงกับ วันที่ ขออนุมัติแต่งตั้ง จนท.กำหนดรายละเอียดคุณลักษณะเฉพาะและจัดทำราคากลาง"),
                 {byAppointment}, priceDate));
    d.add(letter("date_c", QStringLiteral("C"),
                 QStringLiteral("ตรงกับ วันที่ ขอคามเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลาง"), {byApproval},
                 priceDate));
    d.add(
        letter("officer_b", QStringLiteral("B"),
               QStringLiteral("ตรงกับ แต่งตั้งเจ้าหน้าที่ ขออนุมัติแต่งตั้ง จนท.กำหนดรายละเอียดคุณลักษณะเฉพาะและจัดทำราคากลาง"),
               appointed, officerName));
    d.add(letter("officer_c", QStringLiteral("C"),
                 QStringLiteral("ตรงกับ แต่งตั้งเจ้าหน้าที่ ี่ ขอคามเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลาง"),
                 appointed, officerName));
    // The B link gathers the budget, the appointment date and then the officer's three boxes. The
    // C link further down leaves the budget as it is.
    std::vector<Fill> linkB = {{budget,
                                [](const Context& c) {
                                    // A slice that holds no number is replaced by a default
                                    // Decimal, so the money box is given a number and not an empty
                                    // or text value.
                                    const db::Value v = c.slice("budget_ceiling");
                                    return v.isNumber() ? v : db::Value(Decimal());
                                }},
                               byAppointment};
    linkB.insert(linkB.end(), appointed.begin(), appointed.end());
    d.add(letter("link_b", QStringLiteral("Link ขออนุมัติแต่งตั้ง จนท.กำหนดรายละเอียดคุณลักษณะเฉพาะฯละจัดทำราคากลาง B"),
                 {}, linkB, heading));
    std::vector<Fill> linkC = {byApproval};
    linkC.insert(linkC.end(), appointed.begin(), appointed.end());
    // Kept in a variable, unlike the buttons before it, because captionOf has to be set before the
    // button is added.
    Button c =
        letter("link_c", QStringLiteral("Link ขอความเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานซื้อ C"),
               {}, linkC, formName);
    // The caption depends on whether the open case is a hire, which is not known while the shared
    // definition is built, so it is worked out from the form in use.
    c.captionOf = [](const Context& ctx) {
        return ctx.form.hire()
                   ? QStringLiteral("Link ขอความเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานจ้าง C")
                   : QStringLiteral("Link ขอความเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานซื้อ C");
    };
    d.add(c);
    d.add(personPicker("officer_staff", kPage1, kinds::staff(), {}, kStaffTip, officerRank, officerName,
                       officerPos));
    d.add(printAll(kPage1));
    d.add(printButtons(kPage2));
    Button view = viewer();
    view.caption = QStringLiteral("รายการ F4");
    d.add(view);

    // --- link lists
    const Cited inspector1{rules::sliceOf("inspector1_rank"),
                           rules::sliceOf("inspector1_name"),
                           rules::sliceOf("inspector1_pos"),
                           {},
                           {}};
    const SignerBoxes officerBoxes{officerRank, officerName, officerPos, {}, {}};
    // What a pick of the request memo copies: project, department name and budget, then the
    // officer's boxes from the loop. The loop must run before link_all is built, because the list
    // is copied into it there.
    std::vector<Fill> fromRequest = {{project, rules::sliceOf("krongkan_project")},
                                     {dep.name, rules::field("namepart")},
                                     {budget, rules::field("sum1")}};
    for (const Fill& f : fills(officerBoxes, inspector1))
        fromRequest.push_back(f);
    // This list belongs to no single box. Each row fills the budget from its own source: the
    // receipt from the case amount, the request memo from sum1, the approval report from anu3.
    // Only the request memo fills other boxes as well.
    d.links.push_back(
        {QStringLiteral("link_all"),
         kPage1,
         {},
         {{.name = kReceipt, .columns = {}, .copies = {{budget, rules::caseAmount()}}},
          {.name = kRequestMemo, .columns = {}, .copies = fromRequest},
          {.name = kApprovalReport, .columns = {}, .copies = {{budget, rules::field("anu3")}}}}});
    // The lists from here on each serve one box and repeat the sources of the request memo row
    // above, so a source changed in one place has to be changed in the other.
    d.links.push_back(
        {QStringLiteral("link_project"),
         kPage1,
         project,
         {valueRow(kRequestMemo, "d_char70_1", rules::sliceOf("krongkan_project"), {project})}});
    d.links.push_back({QStringLiteral("link_department"),
                       kPage1,
                       dep.name,
                       {valueRow(kRequestMemo, "d_char50", rules::field("namepart"), {dep.name})}});
    d.links.push_back({QStringLiteral("link_budget"), kPage1, budget, amountRows({budget}, "sum1")});
    d.links.push_back({QStringLiteral("link_officer"),
                       kPage1,
                       officerName,
                       {signerRow(kRequestMemo, officerBoxes, inspector1)}});

    // The flags count in this order, from case id as 1 to the officer's position as 8, and go to
    // the print together in slot 6. A new flag in the middle would shift those after it.
    for (const Anchor& a :
         std::vector<Anchor>{caseId, project, dep.name, budget, priceDate, source, officerName, officerPos})
        d.flag(kPage1, a);

    // The case id and the price source are left out, as neither is entered here. The department's
    // id and abbreviation have no flag but are saved along with the name.
    for (const BoxRef& b : {project, priceDate, dep.name, budget, officerRank, officerName, officerPos,
                            dep.id, dep.abbreviation})
        d.save.push_back(SaveItem::box(b));
    d.settings = {QStringLiteral("p_bogo"), {mode}};

    // One fixed layout with no page choice. Unlike the item lists this path leaves lock at its
    // default, and the budget in slot 22 is filled in the UnderLock phase.
    PrintPath p;
    p.id = QStringLiteral("table");
    p.layouts = {QStringLiteral("re2bogo")};
    p.values = {{5, Ph::Before, rules::printMode(mode)},
                {6, Ph::Before, rules::flags()},
                {22, Ph::UnderLock, rules::boxOf(budget)}};
    d.prints = {p};
    return d;
}

} // namespace

// Built once on first use and then shared, so the returned reference stays valid and the
// definition is not changed afterwards.
const DocumentDef& f2bogo06() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::specifications
