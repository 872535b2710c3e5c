#pragma once
/// CommonParamsBase: the common-parameters asset; it holds nothing yet and is handed to the game's start-up.

namespace sixages::game {

/// Common parameters of the game; no members.
class ICommonParamsBase {
public:
    virtual ~ICommonParamsBase() = 0;
};

inline ICommonParamsBase::~ICommonParamsBase() = default;

/// The asset behind ICommonParamsBase.
class CommonParamsBase final : public ICommonParamsBase {};

}  // namespace sixages::game
