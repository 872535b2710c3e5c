#pragma once
/// JsonRecord: how a stored record becomes a JSON document and back; one specialisation per record type.

#include <nlohmann/json_fwd.hpp>

namespace sixages::game {

/// Specialised for each stored record T with
///   static nlohmann::ordered_json Write(const T& record);  // members in their stored order
///   static T Read(const nlohmann::ordered_json& document); // std::invalid_argument on a wrong shape
/// Reading accepts members in any order, skips unknown ones and keeps the default of missing or null ones.
template <class T>
struct JsonRecord;

}  // namespace sixages::game
