// The tables of a year folder and their work copies: what other code relies on in their layout.
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/group.h"
#include "data/kgroup.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/master3.h"
#include "data/namebu.h"
#include "data/namepas.h"
#include "data/sub.h"
#include "data/tpd12tmp.h"
#include "data/tpd32tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <map>
#include <vector>

namespace mrv::data {
namespace {

using namespace Qt::StringLiterals;
using db::FieldDef;
using db::FieldType;
using db::Folder;
using db::TableDef;

// Built on the first call and kept for the whole run. A vector cannot hold plain references, hence
// the wrappers; they point at the definitions themselves, so comparisons see the real tables and
// not copies. All fourteen must be listed, since the loops below cover just these.
const std::vector<std::reference_wrapper<const TableDef>>& yearTables() {
    static const std::vector<std::reference_wrapper<const TableDef>> all = {
        address(), group(),   namebu(), namepas(), bokoso(), boko(),  master1(),
        master2(), master3(), typd12(), typd32(),  sub(),    lisub(), lichkout(),
    };
    return all;
}

// Work copies of the two year tables that have one. They live in the local folder and so get their
// own rank range in the tests, but share the field rules.
const std::vector<std::reference_wrapper<const TableDef>>& localTables() {
    static const std::vector<std::reference_wrapper<const TableDef>> all = {tpd12tmp(), tpd32tmp()};
    return all;
}

// All-years tables whose keys the year tables copy.
const std::vector<std::reference_wrapper<const TableDef>>& sourceTables() {
    // Here so that byName can find them; the tests that loop over the year tables leave them out,
    // and the shared tests check their layout.
    static const std::vector<std::reference_wrapper<const TableDef>> all = {kgroup(), typd1(), typd11(),
                                                                            typd3(), typd31()};
    return all;
}

// Finds a definition by its table name in the three lists above, so the tests can be written as
// tables of plain text. The braces copy the three vectors, but their elements are references, so
// the returned definition outlives the copies.
const TableDef& byName(const QString& name) {
    for (const auto& set : {yearTables(), localTables(), sourceTables()})
        for (const TableDef& t : set)
            if (t.name() == name) return t;
    // A misspelt table name in a test list ends that test with this exception, with the name as
    // its text, and does not pass silently.
    throw std::out_of_range(name.toStdString());
}

// Turns a blank-separated text into names. Repeated blanks give no empty entries and an empty text
// gives an empty list. Where a long list is written as several adjacent literals, each piece but
// the last must end in a blank, or two names would run together.
QStringList split(const char* names) {
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

// Both ends are included and no zeros are put in front: numbered("c_re", 7, 9) gives c_re7, c_re8,
// c_re9. If to is below from, the list is empty.
QStringList numbered(const QString& stem, int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << stem + QString::number(n);
    return out;
}

// Names in record order, which lets the tests compare whole layouts or cut them at a position with
// mid().
QStringList fieldNames(const TableDef& t) {
    QStringList out;
    for (const FieldDef& f : t.fields())
        out << f.name;
    return out;
}

// Digits before the point that a field holds beside a sign.
int wholeDigitsWithSign(const FieldDef& f) {
    // Takes off the decimals and their point, then one place for the sign. A field 15 wide with 2
    // decimals leaves 15 - 3 - 1 = 11; without decimals there is no point to take off, and width
    // 12 leaves 11.
    return f.width - (f.decimals > 0 ? f.decimals + 1 : 0) - 1;
}

// Covers the year tables and their work copies with the same limits. The all-years tables are not
// in this loop, as the shared tests have their own version of it.
TEST(YearTables, FieldsAreWellFormed) {
    for (const auto& set : {yearTables(), localTables()})
        for (const TableDef& t : set)
            for (const FieldDef& f : t.fields()) {
                // Table and field are joined as in "master1.idno", the same form the width pairs
                // further down use.
                SCOPED_TRACE((t.name() + u'.' + f.name).toStdString());
                EXPECT_EQ(f.name, f.name.toLower());
                if (f.type == FieldType::Text) {
                    EXPECT_GE(f.width, 1);
                    // Text stops at 254 characters, a width that the cr fields of master1 reach
                    // exactly.
                    EXPECT_LE(f.width, 254);
                }
                if (f.type == FieldType::Number) {
                    EXPECT_LE(f.width, 18); // the engine keeps scaled integers
                    EXPECT_GE(f.decimals, 0);
                    if (f.decimals > 0) {
                        // Leaves at least one digit before the point: with 2 decimals a width of 4
                        // passes and 3 does not.
                        EXPECT_GT(f.width, f.decimals + 1);
                    }
                }
            }
}

// Keeps the year tables in 200 to 299 and the two work copies in 350 to 399. One set runs through
// both loops, so a rank may not appear twice in either group or across them.
TEST(YearTables, FoldersAndLockRanks) {
    QSet<int> ranks;
    for (const TableDef& t : yearTables()) {
        SCOPED_TRACE(t.name().toStdString());
        EXPECT_EQ(t.folder(), Folder::Year);
        EXPECT_GE(t.lockRank(), 200);
        EXPECT_LE(t.lockRank(), 299);
        // Asked before the rank goes into the set, as a table would otherwise clash with itself.
        EXPECT_FALSE(ranks.contains(t.lockRank()));
        ranks.insert(t.lockRank());
    }
    for (const TableDef& t : localTables()) {
        SCOPED_TRACE(t.name().toStdString());
        EXPECT_EQ(t.folder(), Folder::Local);
        EXPECT_GE(t.lockRank(), 350);
        EXPECT_LE(t.lockRank(), 399);
        EXPECT_FALSE(ranks.contains(t.lockRank()));
        ranks.insert(t.lockRank());
    }
}

// Routines that lock several year tables take them in these orders; the engine takes locks by
// rank, so ranks must rise along each of them or two machines could wait on each other.
TEST(YearTables, LockRanksRiseInTheOrderRoutinesLockIn) {
    // Each entry lists tables in the order one routine locks them; they need not be neighbours in
    // rank. The keys are character pointers, so the map runs in no meaningful order, which is
    // harmless as each entry is judged alone. A routine that starts locking a further table needs
    // that table added at its place here.
    const std::map<const char*, const char*> orders = {
        {"posting", "master1 master2 lichkout sub lisub typd12 typd3 typd31 typd32 boko"},
        {"withdrawal of a posting", "master1 master2 lichkout sub lisub typd12 typd32 boko"},
        {"requisition cut", "master1 master3 lichkout typd12"},
        {"new case", "address master1 group"},
        {"copy of a receipt", "address master1 master2"},
        {"copy of a requisition", "address master1 master3"},
        {"asset register delete", "sub lisub"},
        {"hand-made asset", "sub lisub typd3 typd31 typd32"},
        // The catalogue's one order with the movements: an add takes a type table and its kinds, the
        // account snapshot and the 30 September listing the movements with the consumables.
        {"catalogue", "typd12 typd1 typd3 typd11 typd31"},
    };
    for (const auto& [routine, tables] : orders) {
        SCOPED_TRACE(routine);
        const QStringList names = split(tables);
        // Comparing neighbours is enough: if each rank is below the next, the first is below the
        // last. For "master1 master3 lichkout typd12" that makes three comparisons, starting at
        // index 1 so that names[i - 1] exists.
        for (int i = 1; i < names.size(); ++i)
            EXPECT_LT(byName(names[i - 1]).lockRank(), byName(names[i]).lockRank())
                << names[i - 1].toStdString() << " before " << names[i].toStdString();
    }
}

// The full set of tags for each year table and work copy. A tag that is added, dropped, renamed or
// moved has to be changed here as well.
TEST(YearTables, TagsAreTheOnesSoughtAndRebuiltAndNameTheirFields) {
    // An empty list is a statement too: the table must have no tags at all. The two work copies
    // are expected to carry the tag names of typd12 and typd32, not names formed from their own.
    const std::map<QString, QStringList> expected = {
        {u"address"_s, {}},
        {u"group"_s, split("groupnd1")},
        {u"namebu"_s, {}},
        {u"namepas"_s, {}},
        {u"bokoso"_s, {}},
        {u"boko"_s, split("bokond1")},
        {u"master1"_s, split("master1nd1 master1nd2")},
        {u"master2"_s, {}},
        {u"master3"_s, {}},
        {u"typd12"_s, split("typd12nd1 typd12nd2")},
        {u"typd32"_s, split("typd32nd1 typd32nd2 typd32nd3 typd32nd4")},
        {u"sub"_s, split("subnd1 subnd2 subnd3 subnd4 subnd5")},
        {u"lisub"_s, {}},
        {u"lichkout"_s, {}},
        {u"tpd12tmp"_s, split("typd12nd1 typd12nd2")},
        {u"tpd32tmp"_s, split("typd32nd1 typd32nd2 typd32nd3 typd32nd4")},
    };
    for (const auto& [name, tags] : expected) {
        SCOPED_TRACE(name.toStdString());
        const TableDef& t = byName(name);
        QStringList actual;
        for (const auto& tag : t.tags()) {
            actual << tag.name;
            // Fatal, since an empty key list would pass the loop below without a single check.
            ASSERT_FALSE(tag.keys.isEmpty()) << tag.name.toStdString();
            for (QString key : tag.keys) {
                // Takes the field name out of upper(...): six characters in front and the closing
                // bracket make seven. The match is exact, so the word must be in lower case with
                // no blanks around it, unlike in the shared tests.
                if (key.startsWith(u"upper(") && key.endsWith(u')')) key = key.mid(6, key.size() - 7);
                EXPECT_GE(t.fieldIndex(key), 0) << tag.name.toStdString() << " names " << key.toStdString();
            }
        }
        // Compares lists, not sets, so the tags must also stand in the expected order.
        EXPECT_EQ(actual, tags);
    }
    // The orders the Parts ask for by name.
    EXPECT_EQ(master1().tag(u"master1nd1"_s)->keys, split("bar1"));
    EXPECT_EQ(master1().tag(u"master1nd2"_s)->keys, split("d_skr"));
    EXPECT_EQ(boko().tag(u"bokond1"_s)->keys, split("idno order"));
    EXPECT_EQ(group().tag(u"groupnd1"_s)->keys, split("recno_id"));
    EXPECT_EQ(sub().tag(u"subnd1"_s)->keys, split("link"));
    // The order of the keys matters: type, then kind, then day keeps the movements of one kind
    // together and sorts them by day. The same fields in another order would not.
    EXPECT_EQ(typd12().tag(u"typd12nd1"_s)->keys, split("typepd1 chanit day1"));
    EXPECT_EQ(typd32().tag(u"typd32nd1"_s)->keys, split("day1"));
    EXPECT_EQ(typd32().tag(u"typd32nd4"_s)->keys, split("idcode"));
}

// The row write checks compare these lists; a field missing from a table would break them.
TEST(YearTables, RowCheckListsNameExistingFields) {
    // One row check: the table it reads, the fields it compares and how many there should be. The
    // count is kept apart from the list so that a name lost in editing is noticed.
    struct Check {
        const char* procedure;
        const char* table;
        QStringList fields;
        int count;
    };
    // Shared by two checks because the requisition line and the slip line have the same layout. An
    // edit here therefore touches chkmas3 and chkliout together.
    const QStringList mas3 =
        split("del idno code idcode tb typepd chanit order chkname unitout unit nameunit note");
    // Entries 0 and 4 are read again by index after the loop, for chkmas2 and chktypd32. New
    // checks belong at the end, or those comparisons would pick up another table's list.
    const std::vector<Check> checks = {
        {"chkmas2", "master2",
         split("del idno codeown order raykan unit unitout nameunit pric2y pric2y7 ktsum ktsumvat ktsum7 "
               "perunit "
               "perunit7 tsum tsumvat tsum7 note y_sub"),
         20},
        {"chkmas3", "master3", mas3, 13},
        {"chkliout", "lichkout", mas3, 13},
        {"chklisub", "lisub", split("del link order day1 day1_t raykan s_sub sut_sub notesub"), 9},
        {"chktypd32", "typd32",
         split("del typepd3 chanit n_page n_line code idcode idcodejay noberg order day1 day1_t idno raykan "
               "tabain "
               "perunit dyma agasan idplace place baijay kae nokae yearkae notekru s_idno s_bar s_idplace "
               "s_place "
               "s_kae s_notekru"),
         31},
        {"chkaddre1", "address",
         split("yearngob y_select dayall1 dayall2 d_start sangkad1 sangkad2 sangkad3 coderr sadmin1 admin1 "
               "admin2 "
               "sadmin3 admin3 admin4 sadmin5 admin5 admin6 npasdo snhmoney nhmoney snhpasdo nhpasdo pasee "
               "nomaster runchkin runchkout runnonote runnoorbuy runnoanu runnosab runnojay y_bokoso") +
             numbered(u"namengob"_s, 1, 10) + split("idpasee padmin1 admin2_1 admin2_2"),
         47},
        {"chknamebu", "namebu", split("del get idno bar sname name point yopoint wpoint yowpoint"), 10},
        {"chknamepas", "namepas", split("del get idno bar sname name point"), 7},
        {"chkgroup", "group", split("recno_id sadmin admin padmin shadmin hadmin phadmin"), 7},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.procedure);
        const TableDef& t = byName(QString::fromLatin1(c.table));
        EXPECT_EQ(c.fields.size(), c.count);
        // A name written twice leaves the length right but shrinks the set, so the two checks
        // together catch a repeat that replaced another name.
        EXPECT_EQ(QSet<QString>(c.fields.begin(), c.fields.end()).size(), c.count);
        for (const QString& f : c.fields)
            EXPECT_GE(t.fieldIndex(f), 0) << f.toStdString();
    }
    // chkmas1 compares the whole case record; chkmas2, chkmas3 and chkliout the whole line record.
    EXPECT_EQ(master1().fieldCount(), 238);
    // Stronger than the loop above: the list must equal the record, in order and with nothing left
    // over. A new column in master2 or master3 fails here until the list has it too.
    EXPECT_EQ(fieldNames(master2()), checks[0].fields);
    EXPECT_EQ(fieldNames(master3()), mas3);
    // The per-unit register's fields from del to s_notekru stand in the order the check lists them;
    // only idn_berg lies outside it.
    QStringList units = fieldNames(typd32());
    // Cuts the record after its first 31 fields. What remains must be the single idn_berg, so the
    // table has 32 fields, and a new one cannot slip in unseen on either side of the cut.
    EXPECT_EQ(units.mid(0, 31), checks[4].fields);
    EXPECT_EQ(units.mid(31), split("idn_berg"));
}

// The slip lines are copies of the requisition lines; the work tables copies of the year tables.
TEST(YearTables, CopiedLayoutsMatchTheirSources) {
    // Three pairs whose rows are carried over whole. A field changed on one side has to be changed
    // on the other, in the same place.
    const std::vector<std::pair<const TableDef*, const TableDef*>> pairs = {
        {&master3(), &lichkout()}, {&typd12(), &tpd12tmp()}, {&typd32(), &tpd32tmp()}};
    for (const auto& [from, to] : pairs) {
        SCOPED_TRACE(to->name().toStdString());
        // Fatal, as the loop below uses one index on both tables.
        ASSERT_EQ(from->fieldCount(), to->fieldCount());
        for (int i = 0; i < from->fieldCount(); ++i) {
            EXPECT_EQ(from->field(i).name, to->field(i).name);
            EXPECT_EQ(from->field(i).type, to->field(i).type);
            EXPECT_EQ(from->field(i).width, to->field(i).width);
            EXPECT_EQ(from->field(i).decimals, to->field(i).decimals);
        }
    }
    // Tags are compared for the two work copies alone and by position, so their order counts as
    // well as their names and keys. The pair of master3 and lichkout is left out; both are
    // expected to have no tags.
    for (const auto& [from, to] : {std::pair{&typd12(), &tpd12tmp()}, std::pair{&typd32(), &tpd32tmp()}}) {
        ASSERT_EQ(from->tags().size(), to->tags().size());
        for (size_t i = 0; i < from->tags().size(); ++i) {
            EXPECT_EQ(from->tags()[i].name, to->tags()[i].name);
            EXPECT_EQ(from->tags()[i].keys, to->tags()[i].keys);
        }
    }
}

// Values move between tables by key; each pair must have the same width or a copy cuts or overflows.
TEST(YearTables, SharedKeysHaveOneWidth) {
    // Two fields between which a value moves, each written as "table.field". The table must be in
    // one of the three lists at the top, where byName looks.
    struct Same {
        const char* a;
        const char* b;
    };
    // Several rows start from the same field, so widening that one means widening all its
    // partners: master1.idno alone is tied to seven others, among them idcode in typd12 and typd32
    // and m_idno in sub.
    const std::vector<Same> same = {
        {"master1.idno", "master2.idno"},
        {"master1.idno", "master3.idno"},
        {"master1.idno", "lichkout.idno"},
        {"master1.idno", "typd12.idcode"},
        {"master1.idno", "typd32.idcode"},
        {"master1.idno", "sub.m_idno"},
        {"master1.idno", "address.nomaster"},
        {"namebu.idno", "master1.idn_berg"},
        {"namebu.idno", "typd12.idn_berg"},
        {"namebu.idno", "typd32.idn_berg"},
        {"master1.idplace", "typd12.idplace"},
        {"master1.idplace", "typd32.idplace"},
        {"master1.idplace", "sub.idno_part"},
        {"master1.place", "typd12.place"},
        {"master2.order", "master1.order"},
        {"master2.order", "sub.order"},
        {"master2.order", "typd32.order"},
        {"master2.order", "typd12.order"},
        {"master3.order", "master1.order"},
        {"master2.unitout", "lichkout.unitout"},
        {"master2.raykan", "sub.raykan"},
        {"master2.y_sub", "sub.y_use"},
        {"sub.link", "lisub.link"},
        {"boko.idno", "bokoso.idno"},
        {"boko.idno", "master1.nongob"},
        {"boko.order", "master1.orderngob"},
        {"boko.part", "bokoso.part"},
        {"master1.pasee", "address.pasee"},
        {"kgroup.recno_id", "group.recno_id"},
        {"kgroup.idno", "master1.idplace"},
        {"kgroup.yopart", "master1.place"},
        {"kgroup.yopart", "sub.yopart"},
        {"typd11.typepd1", "typd12.typepd1"},
        {"typd11.chanit", "typd12.chanit"},
        {"typd11.typepd1", "master3.typepd"},
        {"typd11.chanit", "master3.chanit"},
        {"typd11.typepd1", "lichkout.typepd"},
        {"typd11.bar", "master2.codeown"},
        {"typd31.bar", "master2.codeown"},
        {"typd31.typepd3", "typd32.typepd3"},
        {"typd31.chanit", "typd32.chanit"},
        {"typd31.typepd3", "sub.typepd3"},
        {"typd31.chanit", "sub.chanit"},
        {"typd31.n_chanit", "sub.n_chanit"},
        {"typd3.typepd3", "sub.n_typepd3"},
        {"master1.admin3", "address.admin3"},
        {"master1.admin4", "address.admin4"},
    };
    // Splits the path at its point, so it needs exactly one. The return type is written out to
    // hand back a reference to the definition; with plain deduction the lambda would return a copy
    // of it.
    auto field = [](const char* path) -> const FieldDef& {
        const QStringList p = QString::fromLatin1(path).split(u'.');
        return byName(p[0]).field(p[1]);
    };
    // The first pointer is made a std::string because two character pointers cannot be added.
    for (const Same& s : same) {
        SCOPED_TRACE(std::string(s.a) + " = " + s.b);
        EXPECT_EQ(field(s.a).type, field(s.b).type);
        EXPECT_EQ(field(s.a).width, field(s.b).width);
        // Equal widths are not enough for numbers: 12 characters hold twelve digits without
        // decimals but nine with two, so a copied amount could still overflow.
        EXPECT_EQ(field(s.a).decimals, field(s.b).decimals);
    }
    // An asset's link is the case barcode followed by the line number in five digits.
    EXPECT_EQ(sub().field(u"link"_s).width, master1().field(u"bar1"_s).width + 5);
    // The amounts charged to a project: one 14-character number per allocation source.
    EXPECT_EQ(master1().field(u"usengob"_s).width, 10 * 14);
}

// Limits for money columns that may go below zero. Each of the two allocation tables has 20 of
// them, jadsan1 to jadsan10 and chay1 to chay10.
TEST(YearTables, AllocationColumnsHoldTheirRange) {
    // std::cref puts references in the braced list, so the loop works on the definitions and makes
    // no copies of them.
    for (const TableDef& t : {std::cref(bokoso()), std::cref(boko())}) {
        SCOPED_TRACE(t.name().toStdString());
        for (const QString& name : numbered(u"jadsan"_s, 1, 10) + numbered(u"chay"_s, 1, 10)) {
            const FieldDef& f = t.field(name);
            EXPECT_EQ(f.type, FieldType::Number);
            EXPECT_EQ(f.decimals, 2);
            // Eleven digits, a sign, the point and two decimals need a width of at least 15, since
            // 15 - 3 - 1 = 11.
            EXPECT_GE(wholeDigitsWithSign(f), 11) << name.toStdString(); // 99,999,999,999.99 and below zero
        }
    }
    for (const QString& name : numbered(u"namengob"_s, 1, 10))
        EXPECT_EQ(address().field(name).width, 25);
    // The account balance can fall below zero and is shown up to 99,999,999,999.99.
    EXPECT_GE(wholeDigitsWithSign(typd12().field(u"ssum"_s)), 11);
}

// Splits the address record in two: the 43 print settings named by addressPrintSettings() and the
// 50 other fields. A new column that is not a print setting lands in the second group and fails
// there until it is listed.
TEST(YearAddress, PrintSettingsAndTheRestOfTheRow) {
    const QStringList print = addressPrintSettings();
    EXPECT_EQ(print.size(), 43);
    // A 2 followed by 39 ones, 40 characters in all. Each print setting must be exactly that wide,
    // neither cutting the default nor leaving blanks behind it.
    const QString usual = u'2' + QString(39, u'1');
    for (const QString& name : print) {
        SCOPED_TRACE(name.toStdString());
        const FieldDef& f = address().field(name);
        EXPECT_EQ(f.type, FieldType::Text);
        EXPECT_EQ(f.width, usual.size()); // the defaults fill the field exactly
    }
    EXPECT_EQ(address().field(u"p_out1"_s).width, 200);
    EXPECT_EQ(address().field(u"p_out2"_s).width, 20);
    EXPECT_EQ(address().field(u"p_out3"_s).width, 20);

    // Everything that is not a print setting is what the restore carries over: the 47 checked
    // fields and the three texts of requisition slip type 2.
    QStringList rest;
    // The rest is found by subtraction from the real record and not from a list, which is how a
    // newly added column comes to light.
    for (const QString& name : fieldNames(address()))
        if (!print.contains(name)) rest << name;
    EXPECT_EQ(rest.size(), 50);
    // Spelled out by hand: 37 names, ten namengob fields and three p_out texts make 50. The first
    // 47 are the fields that chkaddre1 lists above, in another order.
    QStringList checked =
        split("yearngob y_select dayall1 dayall2 d_start sangkad1 sangkad2 sangkad3 coderr "
              "idpasee sadmin1 admin1 admin2 padmin1 admin2_1 admin2_2 sadmin3 admin3 admin4 "
              "sadmin5 admin5 admin6 snhpasdo nhpasdo snhmoney nhmoney npasdo pasee y_bokoso "
              "nomaster runchkin runchkout runnonote runnoorbuy runnoanu runnosab runnojay") +
        numbered(u"namengob"_s, 1, 10) + split("p_out1 p_out2 p_out3");
    // Compared as sets, because the place of these fields in the record does not matter here, just
    // which ones they are.
    EXPECT_EQ(QSet<QString>(rest.begin(), rest.end()), QSet<QString>(checked.begin(), checked.end()));
}

// The document forms read and write slices of these fields by position.
TEST(YearMaster1, PackedFieldsHaveTheirWidthsAndPlaces) {
    const TableDef& m = master1();
    // Each run is a first place and the names that follow it without a gap: c_re1 to c_re6 at 174
    // to 179, c_re7 to c_re9 at 194 to 196, cr1 to cr35 at 204 to 238. The last one closes the
    // record, which agrees with the 238 fields checked for chkmas1.
    const std::vector<std::pair<int, QStringList>> runs = {
        {174, numbered(u"c_re"_s, 1, 6)}, {194, numbered(u"c_re"_s, 7, 9)}, {204, numbered(u"cr"_s, 1, 35)}};
    for (const auto& [first, names] : runs)
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            // fieldIndex counts from 0 and the places from 1, hence the + 1: cr1 has index 203.
            EXPECT_EQ(m.fieldIndex(names[i]) + 1, first + i); // place in the record, counted from 1
            EXPECT_EQ(m.field(names[i]).type, FieldType::Text);
            // The prefix "cr" picks out the 35 wide fields alone; the c_re names have an
            // underscore as their second character and so take the 250 branch.
            EXPECT_EQ(m.field(names[i]).width, names[i].startsWith(u"cr") ? 254 : 250);
        }
    // Multi-slice fields: the end of their last slice.
    const std::map<QString, int> atLeast = {
        {u"add2"_s, 140}, {u"bank"_s, 230},     {u"rub1"_s, 180},     {u"nob1"_s, 200},   {u"nob2"_s, 200},
        {u"nob3"_s, 140}, {u"krongkan"_s, 140}, {u"work2"_s, 70},     {u"n_buy1"_s, 200}, {u"n_sale1"_s, 130},
        {u"sab1"_s, 140}, {u"sab2"_s, 200},     {u"baijang2"_s, 200}, {u"qua"_s, 168},    {u"jay1"_s, 140},
        {u"jay2"_s, 130}, {u"jay3"_s, 200},     {u"song1"_s, 222},    {u"song2"_s, 162},  {u"song3"_s, 150},
        {u"pra1"_s, 250}, {u"pra2"_s, 244},     {u"pra3"_s, 70},      {u"skr1"_s, 245},   {u"skr2"_s, 213},
        {u"skr3"_s, 240}, {u"skr4"_s, 240},     {u"skr5"_s, 240},     {u"skr6"_s, 250},   {u"usengob"_s, 140},
    };
    for (const auto& [name, end] : atLeast) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(m.field(name).type, FieldType::Text);
        // Positions count from 1, so the end of the last slice is also the least width that holds
        // it. A wider field is fine; a narrower one would cut that slice.
        EXPECT_GE(m.field(name).width, end);
    }
}

// The case fingerprint is the guarded fields written at their widths: 150 characters.
TEST(YearMaster1, FingerprintFieldsMakeUp150Characters) {
    // Fifteen fields are joined without separators, so the total length depends on each width.
    // Widening one of them changes the length of the fingerprint and fails below.
    const TableDef& m = master1();
    int length = 0;
    for (const QString& name :
         split("typebj typenewold bab trantabian order orderline kidpasee pasee price2y total "
               "totalvat totalsum total7 total7vat total7sum")) {
        const FieldDef& f = m.field(name);
        // A logical value is written as a single character, so it counts as 1 whatever width its
        // definition gives.
        length += f.type == FieldType::Logical ? 1 : f.width;
    }
    EXPECT_EQ(length, 150);
    // Kind texts compare over the whole field, with their trailing blanks.
    EXPECT_EQ(m.field(u"typebj"_s).width, QStringLiteral("บริจาค ").size());
}

// The order of these names is part of the check: a new field may not be put among the first 42,
// and the four that follow are fixed as well, which makes 46 in all.
TEST(YearSub, UpgradeFieldsComeFirst) {
    // The upgrade of old data rebuilds the first 42 fields by name; the pictures follow them.
    const QStringList first42 = split(
        "del link code gan m_idno yearngob d_long d_long_t order typepd3 n_typepd3 chanit n_chanit raykan "
        "codesinka laksana runbab idno_part yopart ran add1 tel1 ngob n_ngob dyma n_dyma bab n_bab day1 "
        "day1_t "
        "agasan unit perunit s_total y_use status1 d_status1 p_sub y_sub s_sub sut_sub notesub");
    // Guards the list above, not the table: a missing blank between two literals would join two
    // names and leave 41.
    ASSERT_EQ(first42.size(), 42);
    const QStringList names = fieldNames(sub());
    EXPECT_EQ(names.mid(0, 42), first42);
    EXPECT_EQ(names.mid(42), split("picture1 picture2 desc1 desc2"));
}

} // namespace
} // namespace mrv::data
