#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace PlatformTests {

// Writes "<label>.<event>" to a shared log for every lifecycle call, and runs an
// optional action in Update (to change the scene mid-frame).
class Probe : public Engine::Component {
  public:
    Probe(std::vector<std::string>& log, std::string label) : log(&log), label(std::move(label)) {}

    void Awake() override {
        const Probe* sibling = GetComponent<Probe>() == this ? nullptr : GetComponent<Probe>();
        log->push_back(label + ".Awake" + (seeSiblingInAwake && sibling ? "+sibling" : ""));
    }
    void Start() override { log->push_back(label + ".Start"); }
    void Update(float dt) override {
        lastDt = dt;
        log->push_back(label + ".Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDestroy() override { log->push_back(label + ".OnDestroy"); }

    std::vector<std::string>* log;
    std::string label;
    std::function<void(Probe&)> onUpdate;
    bool seeSiblingInAwake = false;
    float lastDt = -1.0f;
};

}  // namespace PlatformTests
