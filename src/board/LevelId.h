#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tolvik::Levels::Core {

// Pack number and level number, both counted from 1. A value: equality and hashing go by
// the two numbers. Stored in JSON as {"packNo":..,"levelNo":..}.
class LevelId {
  public:
    std::int32_t packNo = 0;
    std::int32_t levelNo = 0;

    LevelId() = default;
    LevelId(std::int32_t packNo, std::int32_t levelNo) : packNo(packNo), levelNo(levelNo) {}

    static LevelId Of(std::int32_t packNo, std::int32_t levelNo) { return {packNo, levelNo}; }
    static LevelId FirstLevel() { return {1, 1}; }

    // Both step within the pack only; changing pack is the business of progress.
    LevelId Previous() const { return {packNo, levelNo - 1}; }
    LevelId Next() const { return {packNo, levelNo + 1}; }

    // Level number for analytics: levelNo in pack 1, otherwise packNo * 1000 + levelNo.
    std::int32_t AnalyticsIndex() const;
    // "2-15" for pack 2, level 15.
    std::string DebugOutput() const;

    bool Equals(const LevelId& other) const {
        return packNo == other.packNo && levelNo == other.levelNo;
    }
    // (packNo * 397) XOR levelNo in 32-bit wrap-around arithmetic.
    std::int32_t GetHashCode() const;
    LevelId Copy() const { return *this; }

    friend bool operator==(const LevelId& a, const LevelId& b) { return a.Equals(b); }
};

// JSON form {"packNo":int,"levelNo":int}. Reading throws nlohmann::json::exception when a key
// is missing or not an integer.
void to_json(nlohmann::json& json, const LevelId& id);
void from_json(const nlohmann::json& json, LevelId& id);
void to_json(nlohmann::ordered_json& json, const LevelId& id);
void from_json(const nlohmann::ordered_json& json, LevelId& id);

}  // namespace Tolvik::Levels::Core

template <>
struct std::hash<Tolvik::Levels::Core::LevelId> {
    std::size_t operator()(const Tolvik::Levels::Core::LevelId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
