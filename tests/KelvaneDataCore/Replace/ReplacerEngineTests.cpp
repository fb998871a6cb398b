/*
 * Runs XML rules over serialized object trees and compares the trees that come back. The fixture
 * collects rules as packages in one set, and Apply builds an engine from that set, edits a single
 * file and keeps the engine, so that a test can ask it afterwards for duplicates or the last
 * failure. Further tests share one engine between parallel calls and compare IndexedTree with a
 * plain search while random edits are made.
 */
#include <random>

#include <gmock/gmock.h>

#include "Builders/ObjectBuilder.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Replace/IndexedTree.h"
#include "KelvaneDataCore/Replace/ReplacerEngine.h"
#include "Support/CapturedLog.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;

namespace {

BinaryField Number(Name name, int value) {
    return Field(name, FieldType::UInt8, std::to_string(value));
}

BinaryObject Item(int id, std::vector<BinaryObject> children = {}) {
    return Object("Item", {Number("Id", id)}, std::move(children));
}

BinaryObject Marked(BinaryObject object) {
    object.Fields.push_back(Number("Mark", 1));
    return object;
}

// The type has to be the one that Number writes, or the key's bytes would not equal those of the
// field it looks for.
std::string Key(int id) {
    return R"(<primaryKey name="Id" type="UInt8">)" + std::to_string(id) + "</primaryKey>";
}

std::string ItemRule(const std::string& content, const std::string& attributes = {}) {
    return R"(<object name="Item" )" + attributes + ">" + content + "</object>";
}

// Content without a type is read as hexadecimal bytes, so 01 gives the same single byte as the
// field that Marked adds.
const std::string Mark = R"(<field name="Mark">01</field>)";
const std::string AddNode = R"(addNode="1")";

class Replacer : public Test {
protected:
    Package& AddPackage(const std::string& rules, std::vector<std::string> files = {"a\\b.vtb"}) {
        // The package is in the set before its size is read, so the names start at p1.a3.
        Package& package = m_set.Packages.emplace_back();
        package.Name = package.LoadData.FileName = "p" + std::to_string(m_set.Packages.size()) + ".a3";
        package.Include = true;
        package.Replaces.push_back(
            {std::move(files), KVXDocument::Parse("<Replace>" + rules + "</Replace>", "").Root()});
        return package;
    }

    /// The root after the rules, given its children before them.
    std::optional<BinaryObject> Apply(std::vector<BinaryObject> children) {
        const Bytes file = ObjectFile(Object("Root", {}, std::move(children)));
        // The path differs from the rules' a\b.vtb in case and separator, and it must match all
        // the same. A new engine is made for each call because rules are added to the set between
        // calls, and so no failure or duplicate is carried over.
        const auto result = m_engine.emplace(m_set).ReplacePackage_ProccessOnFile("A/b.vtb", file);
        return result ? std::optional(BinaryObjectFile::Deserialize(*result).Root) : std::nullopt;
    }

    TestSupport::CapturedLog m_log;
    PackageSet m_set;
    std::optional<ReplacerEngine> m_engine;
};

}  // namespace

TEST_F(Replacer, EditsTheObjectsThatRulesSelect) {
    struct Case {
        const char* Promise;
        std::string Rules;
        std::vector<BinaryObject> Before, After;
    };
    const auto box = [](BinaryObject content) { return Object("Box", {}, {std::move(content)}); };
    // A rule edits one object: the first fitting child, or else the first fitting descendant in
    // pre-order. In the first case Item 2 is marked although Item 1 comes earlier inside the box.
    // Clearing a node takes its fields as well, so Item 1 ends with Mark alone. An added object
    // goes last in its parent, and the rules nested in it add their objects without an addNode of
    // their own.
    const std::vector<Case> cases{
        {"a child before an earlier descendant",
         ItemRule(Mark),
         {box(Item(1)), Item(2), Item(3)},
         {box(Item(1)), Marked(Item(2)), Item(3)}},
        {"descendants in pre-order",
         ItemRule(Mark),
         {box(box(Item(1))), box(Item(2))},
         {box(box(Marked(Item(1)))), box(Item(2))}},
        {"by all keys",
         ItemRule(Key(1) + R"(<primaryKey name="Mark">01</primaryKey><field name="Id">07</field>)"),
         {Item(1), Marked(Item(2)), Marked(Item(1))},
         {Item(1), Marked(Item(2)), Marked(Item(7))}},
        {"only below the selected object",
         ItemRule(Key(2) + ItemRule(Key(1) + Mark)),
         {Item(1), Item(2, {Item(1)})},
         {Item(1), Item(2, {Marked(Item(1))})}},
        {"by a short hash",
         R"(<object hash="a1"><field hash="B" type="String">x</field></object>)",
         {Object(0xA1)},
         {Object(0xA1, {{0xB, {'x', 0}}})}},
        {"emptied first",
         ItemRule(Key(1) + Mark, R"(clearNodeBeforeInsert="1")"),
         {Item(1, {Item(2)})},
         {Marked(Object("Item"))}},
        {"added with all below it, and found by later rules",
         ItemRule(Key(1) + ItemRule(Key(2)), AddNode) + ItemRule(Key(2) + Mark),
         {box(Item(1))},
         {box(Item(1)), Item(1, {Marked(Item(2))})}},
    };
    for (const Case& test : cases) {
        // Without this, the rules of earlier cases would be applied as well.
        m_set = {};
        AddPackage(test.Rules);
        // Whole trees are compared, so a change to an object that no rule selected also fails the
        // case.
        EXPECT_EQ(Apply(test.Before), Object("Root", {}, test.After)) << test.Promise;
        EXPECT_THAT(m_engine->DuplicateIdPackages(), IsEmpty()) << test.Promise;
    }
}

TEST_F(Replacer, SkipsAMissingObjectAndReportsATakenKey) {
    AddPackage(ItemRule(Key(9) + Mark) + ItemRule(Key(2), AddNode));
    AddPackage(ItemRule(Key(2) + Mark, AddNode) + ItemRule(Key(1) + Mark));

    // In p1, key 9 finds nothing and is passed over, then Item 2 is added. In p2, key 2 is already
    // taken, so that rule adds nothing and does not set its Mark, but the next one still marks
    // Item 1.
    EXPECT_EQ(Apply({Item(1)}), Object("Root", {}, {Marked(Item(1)), Item(2)}));
    EXPECT_THAT(m_engine->DuplicateIdPackages(), ElementsAre("p2.a3"));
    // Neither a missing object nor a taken key counts as a failure of the file.
    EXPECT_EQ(m_engine->LastFailure(), std::nullopt);
    EXPECT_THAT(m_log.Text(), ContainsRegex("p1.a3.* = 09. was not found"));
}

TEST_F(Replacer, FollowsTheSelectionAndItsOptions) {
    // Option 1 stands at index 1, with the texts B and Size. The file name therefore fills to
    // a\b.vtb, the field is called Size and gets the die's 6, and the field under 1|!B is left
    // out.
    AddPackage(R"(<field name="{Option1|1}" type="UInt8" KelvaneOption="1|B">{Dice1}</field>
                  <field name="Off" KelvaneOption="1|!B">00</field>)",
               {"a\\{option1}.vtb"})
        .SetVariables({.Options = {{.ID = "1", .Values = {{"A", "x"}, {"B", "Size"}}, .Selected = 1}},
                       .Dice = {{"1", {.Selected = 6}}}});
    AddPackage(Mark, {"a\\b.vtb", "unselected.vtb"}).Include = false;
    // This package has no option 1 of its own, so the condition cannot hold, although the first
    // package's option 1 stands at B. An attribute on the root switches off all the rules below
    // it.
    AddPackage(Mark, {"a\\b.vtb", "off.vtb"}).Replaces[0].Replace.SetAttribute("KelvaneOption", "1|B");

    EXPECT_EQ(Apply({}), Object("Root", {Number("Size", 6)}));
    EXPECT_TRUE(m_engine->ReplacePackage_HasReplaces("a/B.vtb"));
    EXPECT_FALSE(m_engine->ReplacePackage_HasReplaces("unselected.vtb"));
    EXPECT_FALSE(m_engine->ReplacePackage_HasReplaces("off.vtb"));
}

TEST_F(Replacer, FailsOnWhatHasNoMeaningAndSaysWhatItMet) {
    // Each rule is paired with a text that the log must mention. The removeObject rule sits under
    // key 9, which no object has, so rules are refused even where they would not be reached. 256
    // is one more than a UInt8 holds, and 123456789 has nine hexadecimal digits where a 32-bit
    // hash has room for eight.
    const std::pair<std::string, const char*> cases[] = {
        {R"(<template id="1"/>)", "<template>"},
        {ItemRule(Key(9) + ItemRule("", R"(removeObject="1")")), "removeObject"},
        {ItemRule("", R"(addNode="yes")"), "yes"},
        {ItemRule("stray"), "Text"},
        {Key(1), "<primaryKey>"},
        {R"(<field name="a" type="Int31">1</field>)", "Int31"},
        {R"(<field name="a" type="UInt8">256</field>)", "256"},
        {R"(<field hash="123456789">00</field>)", "123456789"},
        {R"(<field name="a"><rml/></field>)", "<rml>"},
        {"<object/>", "neither a hash nor a name"},
    };
    for (const auto& [rules, mention] : cases) {
        m_set = {};
        // The bad rules stand between two good packages, so the blame has to fall on p2, and the
        // Mark from p1 must not come back as a half-edited file.
        for (const std::string& content : {Mark, rules, Mark})
            AddPackage(content);
        EXPECT_EQ(Apply({Item(1)}), std::nullopt) << rules;
        // The failure gives the path as the package writes it, not the A/b.vtb that was asked for.
        EXPECT_EQ(m_engine->LastFailure(), (ReplaceFailure{"p2.a3", "a\\b.vtb"}));
        EXPECT_THAT(m_log.Text(), HasSubstr(mention));
    }
}

TEST_F(Replacer, KeepsOneFilesFailureFromTheOthers) {
    std::vector<std::string> files(64);
    std::ranges::generate(files, [n = 0]() mutable { return std::to_string(n++); });
    AddPackage(ItemRule(Key(1) + Mark), files);
    ReplacerEngine engine(m_set);

    ForEachParallel(files.size(), 4, [&](std::size_t i) {
        // File 7 cannot be read as an object file, while the others are valid and must come out
        // edited.
        const Bytes file = i == 7 ? ToBytes("no object file") : ObjectFile(Object("Root", {}, {Item(1)}));
        const auto expected = i == 7 ? std::nullopt : std::optional(ObjectFile(Object("Root", {}, {Marked(Item(1))})));
        EXPECT_EQ(engine.ReplacePackage_ProccessOnFile(files[i], file), expected);
    });
    // Only one call fails, so the last failure is the same in whatever order the calls finish.
    EXPECT_EQ(engine.LastFailure(), (ReplaceFailure{"p1.a3", "7"}));
}

TEST(IndexedTree, AgreesWithASearchWhateverWasEdited) {
    std::vector<ObjectRule> rules;
    rules.reserve(4);
    // Rules look for the IDs 0 to 3 while the edits below use 0 to 7, so there are objects that no
    // rule fits.
    for (int id = 0; id < 4; ++id)
        rules.push_back({.NameHash = Name("Item").Hash, .Keys = {Number("Id", id)}});
    BinaryObject root;
    IndexedTree tree(root, rules);
    // The seed is fixed and below takes a plain remainder, so a run of the same build repeats the
    // same steps and a failing step can be found again.
    std::mt19937 random(1);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };

    for (int step = 0; step < 5000; ++step) {
        ObjectPath path;
        const BinaryObject* scope = &root;
        // The walk goes one level deeper with a chance of three in four. An empty path means the
        // root itself.
        while (!scope->Children.empty() && below(4) > 0)
            scope = &scope->Children[path.emplace_back(below(scope->Children.size()))];

        const ObjectRule& rule = rules[below(4)];
        const auto child = std::ranges::find_if(scope->Children, [&](const auto& object) { return rule.Fits(object); });
        // The descendant search compares the key field but not the object's name, which is enough
        // here because each object below the root is an Item.
        const BinaryObject* expected =
            child != scope->Children.end() ? &*child : scope->GetDescendantField(rule.Keys[0].Hash, rule.Keys[0].Value);
        const auto selected = tree.Select(path, rule);
        // The path found is followed from the root and the addresses are compared, so an equal
        // object elsewhere in the tree does not pass.
        const BinaryObject* found = selected ? &root : nullptr;
        for (const std::uint32_t index : selected.value_or(ObjectPath()))
            found = &found->Children.at(index);
        ASSERT_EQ(found, expected) << "step " << step;

        // Of 20 outcomes one clears, nine change an ID and ten append an Item with another inside.
        // The edits go through the tree and not straight to root, so that its index can keep up.
        if (const int edit = below(20); edit == 0)
            tree.Clear(path);
        else if (edit < 10)
            tree.SetField(path, Number("Id", below(8)));
        else
            tree.Append(path, Item(below(8), {Item(below(8))}));
    }
}
