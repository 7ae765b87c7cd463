/*
 * Keeps playback time for named states, arranged in layers that are created on demand, along with
 * loose parameters and triggers. Play selects a layer's current state, Update advances only that
 * state, and the query methods read it back. Parameters and triggers are plain storage here:
 * setting one doesn't switch states.
 */
#include "platform/Animator.h"

#include <algorithm>

namespace Engine {

namespace {

// Returned by reference when a layer has no states, so it must live as long as the program. Its
// empty name marks it as no real state.
const Animator::StateInfo NO_STATE{};

}  // namespace

// Any negative layer means layer 0. Growing the vector can move the layers, so a reference from an
// earlier call must not be kept across another one.
Animator::Layer& Animator::LayerAt(int layer) {
    const std::size_t index = layer < 0 ? 0 : static_cast<std::size_t>(layer);
    if (layers.size() <= index) {
        layers.resize(index + 1);
    }
    return layers[index];
}

void Animator::AddState(const std::string& name, float length, bool loop, int layer) {
    Layer& target = LayerAt(layer);
    for (StateInfo& state : target.states) {
        if (state.name == name) {
            // Adding a known name only updates its settings; its time and the layer's current
            // state stay as they were.
            state.length = length;
            state.loop = loop;
            return;
        }
    }
    target.states.push_back({name, length, loop, 0.0f});
}

bool Animator::HasState(const std::string& name, int layer) const {
    const std::size_t index = layer < 0 ? 0 : static_cast<std::size_t>(layer);
    if (index >= layers.size()) {
        return false;
    }
    const auto& states = layers[index].states;
    return std::any_of(states.begin(), states.end(),
                       [&name](const StateInfo& state) { return state.name == name; });
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    // Adding the state first guarantees that the search below finds the name and stops inside the
    // vector.
    if (!HasState(stateName, layer)) {
        AddState(stateName, 1.0f, true, layer);
    }
    Layer& target = LayerAt(layer);
    std::size_t index = 0;
    while (target.states[index].name != stateName) {
        ++index;
    }
    // With a negative time, replaying the current state at 0.4 leaves it at 0.4, and a finished
    // one-shot state stays at its end; pass 0 to restart it.
    const bool same = !target.states.empty() && target.current == index;
    target.current = index;
    if (normalizedTime >= 0.0f) {
        target.states[index].normalizedTime = normalizedTime;
    } else if (!same) {
        target.states[index].normalizedTime = 0.0f;
    }
}

const Animator::StateInfo& Animator::CurrentState(int layer) const {
    const std::size_t index = layer < 0 ? 0 : static_cast<std::size_t>(layer);
    if (index >= layers.size() || layers[index].states.empty()) {
        return NO_STATE;
    }
    return layers[index].states[layers[index].current];
}

const std::string& Animator::CurrentStateName(int layer) const {
    return CurrentState(layer).name;
}

float Animator::CurrentNormalizedTime(int layer) const {
    return CurrentState(layer).normalizedTime;
}

bool Animator::IsInState(const std::string& name, int layer) const {
    const StateInfo& state = CurrentState(layer);
    // The empty-name test keeps a layer without states from matching a query for an empty name.
    return !state.name.empty() && state.name == name;
}

void Animator::SetBool(const std::string& name, bool value) {
    bools[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    floats[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it != floats.end() ? it->second : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    integers[name] = value;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = integers.find(name);
    return it != integers.end() ? it->second : 0;
}

void Animator::SetTrigger(const std::string& name) {
    triggers[name] = true;
    // The count is separate from the flag: setting a trigger twice without a reset leaves one set
    // flag but a count of 2, and ResetTrigger doesn't lower it.
    ++triggerCounts[name];
}

void Animator::ResetTrigger(const std::string& name) {
    triggers[name] = false;
}

bool Animator::GetTrigger(const std::string& name) const {
    auto it = triggers.find(name);
    return it != triggers.end() && it->second;
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts.find(name);
    return it != triggerCounts.end() ? it->second : 0;
}

void Animator::Update(float dt) {
    for (Layer& layer : layers) {
        // Adding a state to layer 2 first leaves layers 0 and 1 empty, and indexing their states
        // would be out of range.
        if (layer.states.empty()) {
            continue;
        }
        StateInfo& state = layer.states[layer.current];
        if (state.length > 0.0f) {
            // Half a second at speed 1 in a two-second state adds 0.25. A length of zero or less
            // leaves the time unchanged, which also avoids dividing by zero.
            state.normalizedTime += dt * speed / state.length;
        }
        // Looping states aren't wrapped: 1.25 means a quarter into the second cycle. Others stop
        // at 1.
        if (!state.loop) {
            state.normalizedTime = std::min(state.normalizedTime, 1.0f);
        }
    }
}

}  // namespace Engine
