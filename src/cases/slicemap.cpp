// The slice map: every document text kept inside a packed field of master1, and the free stretches
// between them, field by field.
#include "cases/slices.h"

#include <QHash>

#include <stdexcept>
#include <string>

namespace mrv::cases {

namespace {

using K = SliceKind;

// One stretch of a packed field; the braces in the table fill it in the order name, start, width,
// kind. The unnamed namespace keeps it apart from the enum class Entry that payment.h declares in
// mrv::cases. The name is a std::string because repaymentRow and numbered build names by
// concatenation, and map() turns it into a QString. In the table the unnamed entries are exactly
// those of kind Free, a pairing to keep, since map() decides by the name alone what can be looked
// up.
struct Entry {
    std::string name; // empty for a free stretch
    // Counted in characters from 1, so the entry behind one of width 70 at 1 starts at 71.
    int start;
    // The last character covered is start + width - 1: start 71 with width 70 reaches 140.
    int width;
    // Goes together with the width: in the table Date8 entries are 8 wide, Amount14 entries 14,
    // Amount17 entries 17 and ThaiDate21 entries 21. Text and Free take the width their row gives
    // them. Turning a text into one of the four therefore also means setting its width and closing
    // the gap behind it.
    K kind;
};

// A master1 field with its stretches from left to right. map() keeps this order, both of the
// fields and of the entries inside them, so it is also the order in which sliceMap() and
// packedFields() answer. The field name is a plain literal that map() reads as Latin-1.
struct FieldEntries {
    const char* field;
    std::vector<Entry> entries;
};

// Repeated groups: the repayment rows of the loan contract (60 characters each) and the lines of
// lists printed four to a block.
std::vector<Entry> repaymentRow(int row, int start) {
    // The three arrays run in parallel by `i`. A part added to one needs its counterpart in the
    // other two and a higher bound in the loop. These words become the tail of slice names such as
    // f3_6_row1_date, so renaming one breaks lookups by the old name.
    static const char* parts[] = {"date", "kind", "amount", "outstanding", "receipt"};
    // The sum 8 + 1 + 14 + 14 + 23 = 60 is the distance between the starts 1, 61, 121 and 181
    // passed for rows 1 to 4 in cr29, and it carries row 5 in cr28 from 137 to 196. Another sum
    // would make neighbouring slices overlap or leave a gap.
    static const int widths[] = {8, 1, 14, 14, 23};
    static const K kinds[] = {K::Date8, K::Text, K::Amount14, K::Amount14, K::Text};
    std::vector<Entry> out;
    for (int i = 0; i < 5; ++i) {
        // Row 1 at start 1 gives date at 1-8, kind at 9, amount at 10-23, outstanding at 24-37 and
        // receipt at 38-60.
        out.push_back({"f3_6_row" + std::to_string(row) + '_' + parts[i], start, widths[i], kinds[i]});
        // Advanced after the entry has taken its start; the parameter is this function's own copy,
        // so the caller's number is untouched.
        start += widths[i];
    }
    return out;
}

// Lays `count` slices of equal width and kind side by side and names them with the prefix and a
// number from 1. For usengob, ten amounts of 14 from 1 give usengob_1 at 1-14 up to usengob_10 at
// 127-140. The stretch behind the run starts at start + count x width, which the table states by
// hand: four texts of 50 from 1 are followed by an entry at 201. A count of 0 yields no entries.
std::vector<Entry> numbered(const char* prefix, int count, int start, int width, K kind) {
    std::vector<Entry> out;
    for (int i = 1; i <= count; ++i) {
        out.push_back({prefix + std::to_string(i), start, width, kind});
        start += width;
    }
    return out;
}

// Strings together generated runs and plain braced entries for one field. It shifts nothing: the
// parts carry their absolute starts and have to be given from left to right. The entries are
// copied because the elements of an initializer_list are const.
std::vector<Entry> join(std::initializer_list<std::vector<Entry>> parts) {
    std::vector<Entry> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// clang-format off
std::vector<FieldEntries> table() {
    // In each field the entries start at 1 and follow one another without gap or overlap, the
    // unused stretches written out as Free. The cr fields are covered up to character 254 and the
    // c_re fields up to 250; the others end with their last entry. map() checks names only, so
    // starts and widths are kept right by hand. Moving a boundary changes how text already stored
    // in the rows is cut. For fields that newCaseFields fills with part(), such as qua, n_buy1,
    // sab1 and jay2, the widths there must change along with these.
    return {
        {"add2", {{"vendor_address1", 1, 70, K::Text}, {"vendor_address2", 71, 70, K::Text}}},
        {"bank", {{"bank_account_number", 1, 20, K::Text}, {"bank_account_name", 21, 70, K::Text},
                  {"bank_name", 91, 70, K::Text}, {"bank_branch", 161, 70, K::Text}}},
        {"usengob", numbered("usengob_", 10, 1, 14, K::Amount14)},
        {"rub1", {{"rub_order_number", 1, 30, K::Text}, {"rub_letter_number", 31, 50, K::Text},
                  {"rub_changes", 81, 100, K::Text}}},
        {"nob1", {{"nob_addressee", 1, 70, K::Text}, {"", 71, 130, K::Free}}},
        {"nob2", {{"nob_director_name", 1, 60, K::Text}, {"nob_director_pos1", 61, 70, K::Text},
                  {"nob_director_pos2", 131, 70, K::Text}}},
        {"nob3", {{"nob_hire_work", 1, 70, K::Text}, {"nob_details", 71, 70, K::Text}}},
        {"krongkan", {{"krongkan_plan", 1, 70, K::Text}, {"krongkan_project", 71, 70, K::Text}}},
        {"n_buy1", {{"buy_orderer_name", 1, 60, K::Text}, {"buy_orderer_pos1", 61, 70, K::Text},
                    {"buy_orderer_pos2", 131, 70, K::Text}}},
        {"n_sale1", {{"sale_signer_name", 1, 60, K::Text}, {"sale_signer_pos", 61, 70, K::Text}}},
        {"sab1", {{"sab_addressee", 1, 70, K::Text}, {"sab_extra_pos", 71, 70, K::Text}}},
        {"sab2", {{"sab_director_name", 1, 60, K::Text}, {"sab_director_pos1", 61, 70, K::Text},
                  {"sab_director_pos2", 131, 70, K::Text}}},
        {"work2", {{"nob_extra_pos", 1, 70, K::Text}, {"", 71, 30, K::Free}}},
        {"baijang2", {{"rub_director_name", 1, 60, K::Text}, {"rub_director_pos1", 61, 70, K::Text},
                      {"rub_director_pos2", 131, 70, K::Text}}},
        {"qua", {{"qua_nationality", 1, 20, K::Text}, {"qua_race", 21, 20, K::Text},
                 {"qua_validity_days", 41, 5, K::Text}, {"qua_delivery_days", 46, 3, K::Text},
                 {"qua_signer_name", 49, 60, K::Text}, {"qua_signer_pos", 109, 60, K::Text}}},
        {"jay1", {{"jay_addressee", 1, 70, K::Text}, {"jay_goods", 71, 70, K::Text}}},
        {"jay2", {{"jay_extra_name", 1, 60, K::Text}, {"jay_extra_pos", 61, 70, K::Text}}},
        {"jay3", {{"jay_director_name", 1, 60, K::Text}, {"jay_director_pos1", 61, 70, K::Text},
                  {"jay_director_pos2", 131, 70, K::Text}}},
        {"c_re1", {{"buy_due_date", 1, 8, K::Date8},
                   {"nob_officer_name", 9, 60, K::Text}, {"nob_head_name", 69, 60, K::Text},
                   {"rub_officer_name", 129, 60, K::Text}, {"rub_head_name", 189, 60, K::Text},
                   {"", 249, 2, K::Free}}},
        {"c_re2", {{"anu1_signer2_caption", 1, 70, K::Text}, {"anu_officer_name", 71, 60, K::Text},
                   {"anu_head_name", 131, 60, K::Text}, {"anu_director_name", 191, 60, K::Text}}},
        {"c_re3", {{"jay_heading", 1, 70, K::Text},
                   {"anu_director_pos1", 71, 70, K::Text}, {"anu_director_pos2", 141, 70, K::Text},
                   {"anu_director_date", 211, 8, K::Date8},
                   {"song_number", 219, 24, K::Text}, {"song_date", 243, 8, K::Date8}}},
        {"c_re4", {{"rub_addressee", 1, 70, K::Text},
                   {"jay_delivery_date_th", 71, 21, K::ThaiDate21},
                   {"jay_correct_date_th", 92, 21, K::ThaiDate21},
                   {"jay_finance_name", 113, 60, K::Text}, {"sab_approved_text", 173, 78, K::Text}}},
        {"c_re5", {{"bj1_officer_name", 1, 60, K::Text}, {"bj_head_name", 61, 60, K::Text},
                   {"out1_receiver_name", 121, 60, K::Text}, {"song_signer_pos2", 181, 70, K::Text}}},
        {"c_re6", {{"out2_assignee_name", 1, 60, K::Text}, {"out2_assigner_name", 61, 60, K::Text},
                   {"song_signer_name", 121, 60, K::Text}, {"song_signer_pos1", 181, 70, K::Text}}},
        {"song1", {{"song_subject", 1, 100, K::Text}, {"song_addressee", 101, 100, K::Text},
                   {"song_evidence_amount", 201, 14, K::Amount14}, {"song_sign_date", 215, 8, K::Date8}}},
        {"song2", {{"song_sets", 1, 10, K::Text}, {"song_budget_text", 11, 100, K::Text},
                   {"song_item_count", 111, 10, K::Text}, {"song_allotted", 121, 14, K::Amount14},
                   {"song_disbursed", 135, 14, K::Amount14}, {"song_asked", 149, 14, K::Amount14}}},
        {"song3", {{"song_reference", 1, 150, K::Text}}},
        {"pra1", {{"prakad_subject", 1, 80, K::Text}, {"prakad_intention", 81, 80, K::Text},
                  {"prakad_decision", 161, 80, K::Text}, {"prakad_item_count", 241, 10, K::Text}}},
        {"pra2", {{"prakad_signer_name", 1, 60, K::Text}, {"prakad_signer_pos1", 61, 70, K::Text},
                  {"prakad_signer_pos2", 131, 70, K::Text}, {"prakad_budget", 201, 14, K::Amount14},
                  {"prakad_offer", 215, 14, K::Amount14}, {"prakad_date", 229, 8, K::Date8},
                  {"prakad_sign_date", 237, 8, K::Date8}}},
        {"pra3", {{"prakad_winner", 1, 70, K::Text}}},
        {"c_re7", {{"bj2_director_name", 1, 60, K::Text}, {"bj2_director_pos1", 61, 70, K::Text},
                   {"bj2_director_pos2", 131, 70, K::Text}, {"bj2_director_date", 201, 8, K::Date8},
                   {"jay_order_date_th", 209, 21, K::ThaiDate21},
                   {"jay_due_date_th", 230, 21, K::ThaiDate21}}},
        {"c_re8", {{"anu_after_vendor", 1, 70, K::Text}, {"rub_bought", 71, 70, K::Text},
                   {"rub_delivered", 141, 70, K::Text}, {"", 211, 40, K::Free}}},
        {"c_re9", {{"", 1, 250, K::Free}}},
        {"skr1", {{"skr_seq", 1, 5, K::Text}, {"skr_work1", 6, 120, K::Text}, {"skr_work2", 126, 120, K::Text}}},
        {"skr2", {{"skr_work3", 1, 120, K::Text}, {"skr_budget", 121, 14, K::Amount14},
                  {"skr_reference", 135, 14, K::Amount14}, {"skr_method", 149, 15, K::Text},
                  {"skr_contract_line", 164, 50, K::Text}}},
        {"skr3", {{"skr_bidders1", 1, 120, K::Text}, {"skr_bidders2", 121, 120, K::Text}}},
        {"skr4", {{"skr_bidders3", 1, 120, K::Text}, {"skr_chosen1", 121, 120, K::Text}}},
        {"skr5", {{"skr_chosen2", 1, 120, K::Text}, {"skr_chosen3", 121, 120, K::Text}}},
        {"skr6", {{"skr_reason1", 1, 34, K::Text}, {"skr_reason2", 35, 33, K::Text},
                  {"skr_reason3", 68, 33, K::Text}, {"skr_contract", 101, 50, K::Text},
                  {"skr_agency1", 151, 50, K::Text}, {"skr_agency2", 201, 50, K::Text}}},
        {"cr1", {{"inspector1_name", 1, 60, K::Text}, {"", 61, 20, K::Free},
                 {"inspector1_pos", 81, 60, K::Text}, {"inspector2_name", 141, 60, K::Text},
                 {"", 201, 20, K::Free}, {"nob_officer_rank", 221, 30, K::Text},
                 {"rub3_payee_kind", 251, 1, K::Text}, {"", 252, 3, K::Free}}},
        {"cr2", {{"inspector2_pos", 1, 60, K::Text}, {"inspector3_name", 61, 60, K::Text},
                 {"", 121, 20, K::Free}, {"inspector3_pos", 141, 60, K::Text},
                 {"nob_head_rank", 201, 30, K::Text}, {"rub3_officer_date", 231, 8, K::Date8},
                 {"rub3_head_date", 239, 8, K::Date8}, {"rub3_approver_date", 247, 8, K::Date8}}},
        {"cr3", {{"nob_extra_rank", 1, 30, K::Text}, {"nob_director_rank", 31, 30, K::Text},
                 {"song_signer_rank", 61, 30, K::Text}, {"bj1_officer_rank", 91, 30, K::Text},
                 {"bj1_head_rank", 121, 30, K::Text}, {"anu_officer_rank", 151, 30, K::Text},
                 {"anu_head_rank", 181, 30, K::Text}, {"anu_director_rank", 211, 30, K::Text},
                 {"tang_date", 241, 8, K::Date8}, {"", 249, 6, K::Free}}},
        {"cr4", {{"anu_addressee", 1, 70, K::Text}, {"jay_finance_rank", 71, 30, K::Text},
                 {"jay_extra_rank", 101, 30, K::Text}, {"jay_director_rank", 131, 30, K::Text},
                 {"sab_officer_rank", 161, 30, K::Text}, {"sab_officer_name", 191, 60, K::Text},
                 {"", 251, 4, K::Free}}},
        {"cr5", {{"", 1, 30, K::Free}, {"buy_orderer_rank", 31, 30, K::Text},
                 {"buy_seller_rank", 61, 30, K::Text}, {"rub_officer_rank", 91, 30, K::Text},
                 {"rub_head_rank", 121, 30, K::Text}, {"rub_director_rank", 151, 30, K::Text},
                 {"sab_extra_name", 181, 60, K::Text}, {"tang_sign_date", 241, 8, K::Date8},
                 {"", 249, 6, K::Free}}},
        {"cr6", {{"sab_finance_rank", 1, 30, K::Text}, {"sab_finance_head_rank", 31, 30, K::Text},
                 {"sab_extra_rank", 61, 30, K::Text}, {"sab_director_rank", 91, 30, K::Text},
                 {"sab_finance_name", 121, 60, K::Text}, {"sab_finance_head_name", 181, 60, K::Text},
                 {"anu3_extra_date", 241, 8, K::Date8}, {"", 249, 6, K::Free}}},
        // out_rank1..3: on both slips the receiver on behalf (slip 2's assignee), the giver (slip 2's
        // assigner) and the receiver.
        {"cr7", {{"sab_head_rank", 1, 30, K::Text}, {"sab_head_name", 31, 60, K::Text},
                 {"qua_signer_rank", 91, 30, K::Text}, {"berg_rank", 121, 30, K::Text},
                 {"out_rank1", 151, 30, K::Text}, {"out_rank2", 181, 30, K::Text},
                 {"out_rank3", 211, 30, K::Text}, {"", 241, 14, K::Free}}},
        {"cr8", {{"out1_approver_rank", 1, 30, K::Text}, {"klang_memo_number", 31, 25, K::Text},
                 {"klang_memo_date", 56, 8, K::Date8}, {"klang_addressee", 64, 70, K::Text},
                 {"", 134, 50, K::Free}, {"budget_ceiling", 184, 14, K::Amount14},
                 {"klang_officer_rank", 198, 30, K::Text}, {"klang_officer_date", 228, 8, K::Date8},
                 {"klang_head_date", 236, 8, K::Date8}, {"klang_approver_date", 244, 8, K::Date8},
                 {"", 252, 3, K::Free}}},
        {"cr9", {{"inspector1_rank", 1, 30, K::Text}, {"inspector2_rank", 31, 30, K::Text},
                 {"inspector3_rank", 61, 30, K::Text}, {"", 91, 10, K::Free},
                 {"drafter_rank", 101, 30, K::Text}, {"drafter_name", 131, 60, K::Text},
                 {"drafter_pos", 191, 60, K::Text}, {"", 251, 4, K::Free}}},
        {"cr10", {{"klang_officer_name", 1, 60, K::Text}, {"klang_head_rank", 61, 30, K::Text},
                  {"klang_head_name", 91, 60, K::Text}, {"klang_agree_rank", 151, 30, K::Text},
                  {"klang_agree_pos", 181, 70, K::Text}, {"", 251, 4, K::Free}}},
        {"cr11", {{"klang_agree_name", 1, 60, K::Text}, {"klang_director_rank", 61, 30, K::Text},
                  {"klang_director_name", 91, 60, K::Text}, {"klang_director_pos1", 151, 70, K::Text},
                  {"klang_approval_date", 221, 8, K::Date8}, {"bogo_date", 229, 8, K::Date8},
                  {"", 237, 18, K::Free}}},
        {"cr12", {{"klang_director_pos2", 1, 70, K::Text}, {"chop_memo_number", 71, 25, K::Text},
                  {"chop_memo_date", 96, 8, K::Date8}, {"chop_addressee", 104, 70, K::Text},
                  {"chop_officer_date", 174, 8, K::Date8}, {"chop_director_rank", 182, 30, K::Text},
                  {"bj4_project_number", 212, 30, K::Text}, {"rub3_invoice_date", 242, 8, K::Date8},
                  {"", 250, 5, K::Free}}},
        {"cr13", {{"chop_director_name", 1, 60, K::Text}, {"chop_director_pos1", 61, 70, K::Text},
                  {"chop_director_pos2", 131, 70, K::Text}, {"chop_director_date", 201, 8, K::Date8},
                  {"bj4_officer_rank", 209, 30, K::Text}, {"bj4_officer_date", 239, 8, K::Date8},
                  {"bj4_head_date", 247, 8, K::Date8}}},
        {"cr14", {{"nob3_budget_source", 1, 70, K::Text}, {"nob3_transfer_number", 71, 30, K::Text},
                  {"bj4_kind_text", 101, 60, K::Text}, {"bj4_method_text", 161, 60, K::Text},
                  {"bj4_head_rank", 221, 30, K::Text}, {"", 251, 4, K::Free}}},
        {"cr15", {{"bj4_officer_name", 1, 60, K::Text}, {"bj4_head_name", 61, 60, K::Text},
                  {"rub3_invoice_number", 121, 40, K::Text}, {"rub3_receiver_rank", 161, 30, K::Text},
                  {"rub3_receiver_name", 191, 60, K::Text}, {"", 251, 4, K::Free}}},
        {"cr16", {{"prakad_signer_rank", 1, 30, K::Text}, {"rub3_payee_name", 31, 70, K::Text},
                  {"rub3_approver_name", 101, 60, K::Text}, {"rub3_approver_pos", 161, 70, K::Text},
                  {"anu_number", 231, 24, K::Text}}},
        {"cr17", {{"rub3_approver_rank", 1, 30, K::Text}, {"tang_signer_rank", 31, 30, K::Text},
                  {"tang_signer_name", 61, 60, K::Text}, {"tang_signer_pos1", 121, 70, K::Text},
                  {"anu3_extra_name", 191, 60, K::Text}, {"", 251, 4, K::Free}}},
        {"cr18", {{"tang_signer_pos2", 1, 70, K::Text}, {"tang_number", 71, 25, K::Text},
                  {"anu3_extra_rank", 96, 30, K::Text}, {"anu3_extra_pos", 126, 70, K::Text},
                  {"", 196, 59, K::Free}}},
        {"cr19", {{"anu3_body", 1, 100, K::Text}, {"buy_number", 101, 25, K::Text},
                  {"rub_receipt_number", 126, 25, K::Text}, {"jay_number", 151, 25, K::Text},
                  {"sab_number", 176, 25, K::Text}, {"sab_contract_number", 201, 25, K::Text},
                  {"requisition_number", 226, 25, K::Text}, {"", 251, 4, K::Free}}},
        {"cr20", join({numbered("anu3_items", 4, 1, 50, K::Text),
                       {{"anu3_offered", 201, 17, K::Amount17}, {"anu3_agreed", 218, 17, K::Amount17},
                        {"anu3_total", 235, 17, K::Amount17}, {"", 252, 3, K::Free}}})},
        {"cr21", join({numbered("anu3_bidders", 4, 1, 50, K::Text), {{"", 201, 54, K::Free}}})},
        {"cr22", {{"f3_1_year", 1, 4, K::Text}, {"f3_1_needed_date", 5, 8, K::Date8},
                  {"f3_2_criterion", 13, 1, K::Text}, {"f3_7_director_rank", 14, 30, K::Text},
                  {"f3_7_director_name", 44, 60, K::Text}, {"f3_2_officer_date", 104, 8, K::Date8},
                  {"f3_3_number", 112, 25, K::Text}, {"f3_3_date", 137, 8, K::Date8},
                  {"f3_3_paid", 145, 14, K::Amount14}, {"f3_3_claimed", 159, 14, K::Amount14},
                  {"f3_6_addressee", 173, 70, K::Text}, {"f3_3_payer_date", 243, 8, K::Date8},
                  {"", 251, 4, K::Free}}},
        {"cr23", {{"f3_9_director_rank", 1, 30, K::Text}, {"f3_9_director_name", 31, 60, K::Text},
                  {"f3_3_finance_rank", 91, 30, K::Text}, {"f3_3_finance_name", 121, 60, K::Text},
                  {"f3_3_finance_date", 181, 8, K::Date8}, {"f3_3_director_rank", 189, 30, K::Text},
                  {"f3_3_director_date", 219, 8, K::Date8}, {"f3_4_number", 227, 25, K::Text},
                  {"", 252, 3, K::Free}}},
        {"cr24", {{"f3_3_director_name", 1, 60, K::Text}, {"f3_3_director_pos1", 61, 70, K::Text},
                  {"f3_3_director_pos2", 131, 70, K::Text}, {"f3_4_date", 201, 8, K::Date8},
                  {"f3_4_borrower_rank", 209, 30, K::Text}, {"f3_4_borrower_date", 239, 8, K::Date8},
                  {"f3_4_decision", 247, 1, K::Text}, {"f3_6_days", 248, 5, K::Text},
                  {"", 253, 2, K::Free}}},
        {"cr25", {{"f3_3_addressee", 1, 70, K::Text}, {"f3_4_addressee", 71, 70, K::Text},
                  {"f3_4_amount", 141, 14, K::Amount14}, {"f3_4_borrower_name", 155, 60, K::Text},
                  {"f3_4_finance_rank", 215, 30, K::Text}, {"f3_4_finance_date", 245, 8, K::Date8},
                  {"", 253, 2, K::Free}}},
        {"cr26", {{"f3_4_borrower_pos", 1, 70, K::Text}, {"f3_4_finance_addressee", 71, 70, K::Text},
                  {"f3_4_payout", 141, 14, K::Amount14}, {"f3_4_finance_name", 155, 60, K::Text},
                  {"f3_4_director_rank", 215, 30, K::Text}, {"f3_4_director_date", 245, 8, K::Date8},
                  {"", 253, 2, K::Free}}},
        {"cr27", {{"f3_4_director_name", 1, 60, K::Text}, {"f3_4_director_pos1", 61, 70, K::Text},
                  {"f3_4_director_pos2", 131, 70, K::Text}, {"f3_5_signer_date", 201, 8, K::Date8},
                  {"plan_clause", 209, 5, K::Text}, {"f3_6_number", 214, 25, K::Text},
                  {"f3_6_due_date", 239, 8, K::Date8}, {"f3_6_borrower_date", 247, 8, K::Date8}}},
        {"cr28", join({{{"f3_6_examiner_addressee", 1, 70, K::Text},
                        {"f3_6_examined_amount", 71, 14, K::Amount14}, {"f3_6_examined_date", 85, 8, K::Date8},
                        {"f3_6_approved_amount", 93, 14, K::Amount14}, {"f3_6_approved_date", 107, 8, K::Date8},
                        {"f3_6_received_amount", 115, 14, K::Amount14}, {"f3_6_received_date", 129, 8, K::Date8}},
                       repaymentRow(5, 137),
                       {{"f3_7_number", 197, 25, K::Text}, {"f3_7_date", 222, 8, K::Date8},
                        {"f3_7_clause2", 230, 5, K::Text}, {"f3_7_further_date", 235, 8, K::Date8},
                        {"f3_7_director_date", 243, 8, K::Date8}, {"", 251, 4, K::Free}}})},
        {"cr29", join({repaymentRow(1, 1), repaymentRow(2, 61), repaymentRow(3, 121), repaymentRow(4, 181),
                       {{"f3_7_evidence_amount", 241, 14, K::Amount14}}})},
        {"cr30", {{"f3_7_addressee", 1, 70, K::Text}, {"f3_7_leftover", 71, 14, K::Amount14},
                  {"f3_7_borrower_date", 85, 8, K::Date8}, {"f3_7_finance_addressee", 93, 70, K::Text},
                  {"goods_value", 163, 14, K::Amount14}, {"f3_7_finance_date", 177, 8, K::Date8},
                  {"f3_7_decision", 185, 1, K::Text}, {"f3_8_date", 186, 8, K::Date8},
                  {"goods_vat", 194, 14, K::Amount14}, {"bj2_director_rank", 208, 30, K::Text},
                  {"", 238, 17, K::Free}}},
        {"cr31", {{"f3_7_director_pos1", 1, 70, K::Text}, {"f3_7_director_pos2", 71, 70, K::Text},
                  {"f3_4_finance_pos", 141, 60, K::Text}, {"f3_7_evidence_receipt", 201, 25, K::Text},
                  {"f3_7_leftover_receipt", 226, 25, K::Text}, {"", 251, 4, K::Free}}},
        {"cr32", {{"f3_7_evidence_receipt_date", 1, 8, K::Date8},
                  {"f3_7_leftover_receipt_date", 9, 8, K::Date8}, {"f3_9_number", 17, 25, K::Text},
                  {"f3_9_date", 42, 8, K::Date8}, {"f3_9_addressee", 50, 70, K::Text},
                  {"f3_9_items", 120, 50, K::Text}, {"f3_9_delivery_date", 170, 8, K::Date8},
                  {"f3_9_responsible_date", 178, 8, K::Date8}, {"f3_9_director_date", 186, 8, K::Date8},
                  {"f3_1_specification", 194, 50, K::Text}, {"", 244, 11, K::Free}}},
        {"cr33", {{"f3_9_director_pos1", 1, 70, K::Text}, {"f3_9_director_pos2", 71, 70, K::Text},
                  {"f3_3_payer_rank", 141, 30, K::Text}, {"f3_3_payer_name", 171, 60, K::Text},
                  {"", 231, 24, K::Free}}},
        {"cr34", {{"f3_3_payer_pos", 1, 70, K::Text}, {"tax_label", 71, 50, K::Text},
                  {"", 121, 134, K::Free}}},
        {"cr35", {{"", 1, 254, K::Free}}},
    };
}
// clang-format on

struct Map {
    // Holds the named slices and the free stretches together, in table order; the free ones can be
    // reached only by walking this vector.
    std::vector<Slice> slices;
    // One name per field of the table, wholly free fields such as cr35 included.
    QStringList fields;
    // From slice name to position in `slices`. Positions are kept instead of pointers because the
    // vector reallocates while it grows, which would leave earlier pointers dangling.
    QHash<QString, size_t> byName;
};

// Builds the map on the first call and hands out the same constant object from then on; the
// language makes concurrent first calls wait for one initialisation. If a duplicate name throws,
// the static stays uninitialised, so the next call builds again and throws again. Since the
// finished map does not change, references and pointers into it hold until static objects are
// destroyed at program exit.
const Map& map() {
    static const Map m = [] {
        Map out;
        for (const FieldEntries& f : table()) {
            const QString field = QString::fromLatin1(f.field);
            out.fields << field;
            for (const Entry& e : f.entries) {
                // Here the field's name is copied into the slice, so a Slice can be used without
                // knowing which FieldEntries it came from.
                Slice s{QString::fromStdString(e.name), field, e.start, e.width, e.kind};
                // Free stretches skip the index, which also lets many of them share the missing
                // name without tripping the duplicate check.
                if (!s.name.isEmpty()) {
                    // Names must be unique across all fields, not just within one. Without this
                    // check the insert below would replace the earlier position, and the first
                    // slice of that name could no longer be found, while its text would still sit
                    // in the row.
                    if (out.byName.contains(s.name))
                        throw std::logic_error("slice named twice: " + s.name.toStdString());
                    // Taken before the push_back, so the current size is the position the slice is
                    // about to get: the first slice is stored under 0. Swapping the two steps
                    // would make each name point one place too far, and the name would be read
                    // from a moved-from slice.
                    out.byName.insert(s.name, out.slices.size());
                }
                out.slices.push_back(std::move(s));
            }
        }
        return out;
    }();
    return m;
}

} // namespace

// For callers that walk whole fields: the slices of a field lie next to each other from left to
// right, free stretches among them. Whoever looks at names has to expect entries without one.
const std::vector<Slice>& sliceMap() {
    return map().slices;
}

// Answers null for a name the map lacks, which includes free stretches. The match is exact in case
// and spaces, so addSliceFunction trims the layout's argument before it gets here. The pointer
// goes into the constant map: the caller does not own it and may keep it.
const Slice* findSlice(const QString& name) {
    const Map& m = map();
    auto it = m.byName.constFind(name);
    return it == m.byName.constEnd() ? nullptr : &m.slices[*it];
}

// The variant for names that have to exist: an unknown one throws std::logic_error with the name
// in its text, where findSlice leaves the decision to the caller. Use findSlice for names that
// come from outside the code, as sliceOfRow does with those from report layouts.
const Slice& slice(const QString& name) {
    if (const Slice* s = findSlice(name)) return *s;
    throw std::logic_error("no slice named " + name.toStdString());
}

// The fields in table order, each once. A field belongs here as soon as it has a row in the table,
// even with a single free stretch as in c_re9, so being listed does not mean that a named slice
// lies in it.
const QStringList& packedFields() {
    return map().fields;
}

} // namespace mrv::cases
