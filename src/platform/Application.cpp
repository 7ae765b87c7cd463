/*
 * Stores the platform settings in one process-wide record that every accessor reads or writes
 * through Current(). Setters only record a value and apply nothing themselves. There is no
 * locking, so calls from several threads need their own coordination.
 */
#include "platform/Application.h"

namespace Engine {

namespace {

struct Settings {
    int targetFrameRate = -1;
    int idleFrameRate = -1;
    float maximumDeltaTime = 0.0f;
    bool multiTouch = true;
    bool keepScreenAwake = false;
    std::string platform = "Linux";
    bool quitRequested = false;
};

Settings& Current() {
    // Created on first use, so static initializers elsewhere can call the accessors in any order.
    static Settings settings;
    return settings;
}

}  // namespace

int Application::TargetFrameRate() {
    return Current().targetFrameRate;
}

void Application::SetTargetFrameRate(int fps) {
    Current().targetFrameRate = fps;
}

int Application::IdleFrameRate() {
    return Current().idleFrameRate;
}

void Application::SetIdleFrameRate(int fps) {
    Current().idleFrameRate = fps;
}

float Application::MaximumDeltaTime() {
    return Current().maximumDeltaTime;
}

void Application::SetMaximumDeltaTime(float seconds) {
    Current().maximumDeltaTime = seconds;
}

bool Application::MultiTouchEnabled() {
    return Current().multiTouch;
}

void Application::SetMultiTouchEnabled(bool enabled) {
    Current().multiTouch = enabled;
}

bool Application::KeepScreenAwake() {
    return Current().keepScreenAwake;
}

void Application::SetKeepScreenAwake(bool keep) {
    Current().keepScreenAwake = keep;
}

const std::string& Application::Platform() {
    // The reference points into the shared record, so its text changes with a later SetPlatform or
    // Reset.
    return Current().platform;
}

void Application::SetPlatform(const std::string& platform) {
    Current().platform = platform;
}

void Application::Quit() {
    Current().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return Current().quitRequested;
}

void Application::Reset() {
    // Replaces the whole record, which also withdraws a pending quit request.
    Current() = Settings{};
}

}  // namespace Engine
