/*
 * Checks that applying many keyed replace rules to a large object file costs little more than
 * applying one. Both measurements run on the same serialized file, so time spent on the file
 * itself is common to them and the ratio exposes what each further rule adds.
 */
#include "Builders/ObjectBuilder.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Replace/ReplacerEngine.h"
#include "Support/Bench.h"

using namespace Bench;
using namespace Builders;
using namespace KelvaneDataCore;

namespace {

constexpr std::size_t ObjectCount = 500'000;

/// Each rule gives one entity, picked by its key from all over the file, a new health.
double SecondsForRules(std::size_t count, const Bytes& file) {
    std::string rules;
    // Multiplying before dividing spreads the keys evenly: 2,000 rules pick 124, 249 and so on up
    // to 249,999, while a single rule picks 249,999. No key occurs twice.
    for (std::size_t i = 1; i <= count; ++i) {
        rules +=
            R"(<object name="Entity"><primaryKey name="Id" type="UInt32">)" +
            std::to_string(i * (ObjectCount / 2 - 1) / count) +
            R"(</primaryKey><object name="Stats"><field name="Health" type="String">edited</field></object></object>)";
    }
    PackageSet set;
    Package& package = set.Packages.emplace_back();
    package.Include = true;
    const std::string document = R"(<?xml version="1.0"?><Replace>)" + rules + "</Replace>";
    package.Replaces.push_back({{"objects.vtb"}, KVXDocument::Parse(document, "rules").Root()});

    std::optional<Bytes> result;
    const double seconds =
        Seconds(5, [&] { result = ReplacerEngine(set).ReplacePackage_ProccessOnFile("objects.vtb", file); });
    // The count must match exactly, so a rule that finds nothing fails the benchmark instead of
    // making it look fast.
    Require(result && SearchAll(*result, AsBytes("edited")).size() == count, "every rule to find its object");
    return seconds;
}

const Benchmark KeyedRules("Replace: keyed rules", [] {
    const Bytes file = ObjectFile(ManyObjects(ObjectCount));
    Compare("2,000 keyed rules on 500,000 objects", SecondsForRules(2000, file), "one rule", SecondsForRules(1, file),
            2);
});

}  // namespace
