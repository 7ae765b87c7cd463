#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Engine {

// A small animation controller: named states per layer with a length, boolean,
// float and integer parameters, and triggers. It keeps time only; how a state poses
// the object is up to the renderer or to components that read it.
class Animator : public Component {
  public:
    struct StateInfo {
        std::string name;
        float length = 1.0f;  // seconds per cycle
        bool loop = true;
        float normalizedTime = 0.0f;  // cycles since the state began (0..1 in the first)
    };

    // Adds a state to a layer; the first state of a layer is where it begins.
    void AddState(const std::string& name, float length = 1.0f, bool loop = true, int layer = 0);
    bool HasState(const std::string& name, int layer = 0) const;
    // Switches a layer (-1: layer 0) to a state at a normalized time; a negative time
    // keeps the current time when the state is already playing and starts it at 0
    // otherwise. A state not added yet is added with a length of one second, looping.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = -1.0f);
    const StateInfo& CurrentState(int layer = 0) const;
    const std::string& CurrentStateName(int layer = 0) const;
    float CurrentNormalizedTime(int layer = 0) const;
    bool IsInState(const std::string& name, int layer = 0) const;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // A trigger stays set until reset; TriggerCount counts every SetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    int TriggerCount(const std::string& name) const;

    // Playback speed factor.
    float speed = 1.0f;

    void Update(float dt) override;

  private:
    struct Layer {
        std::vector<StateInfo> states;
        std::size_t current = 0;
    };
    Layer& LayerAt(int layer);

    std::vector<Layer> layers;
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    std::map<std::string, int> integers;
    std::map<std::string, bool> triggers;
    std::map<std::string, int> triggerCounts;
};

}  // namespace Engine
