// The multisampling choice and the multisampled frame target.
#include "platform/sdl/Multisampling.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine::Sdl {

// Looks for each name anywhere in the string, since drivers add versions and other details around
// it. Case matters, and an empty string counts as a GPU.
bool IsSoftwareRenderer(std::string_view renderer) {
    static constexpr std::array<std::string_view, 5> SOFTWARE = {
        "llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"};
    return std::any_of(SOFTWARE.begin(), SOFTWARE.end(), [&](std::string_view name) {
        return renderer.find(name) != std::string_view::npos;
    });
}

std::optional<int> ParseForcedSamples(const char* value) {
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    const std::string_view text(value);
    // Only the exact spelling matches: "04", " 4" or "4x" reaches the throw. A value of 1 becomes
    // 0, so plain edges have a single representation.
    for (const int samples : {0, 1, 2, 4, 8, 16}) {
        if (text == std::to_string(samples)) {
            return samples == 1 ? 0 : samples;
        }
    }
    throw std::invalid_argument(std::string(SAMPLES_VARIABLE) +
                                " must be 0, 2, 4, 8 or 16, not \"" + std::string(text) + "\"");
}

int ChooseSamples(std::string_view renderer, std::optional<int> forced, int maxSamples) {
    // Tests whether a count was forced, not its value, so a forced 0 still wins over the GPU
    // default.
    const int wanted = forced ? *forced : IsSoftwareRenderer(renderer) ? 0 : GPU_SAMPLES;
    // A negative maximum counts as 0, and a result of 1 becomes 0 below. A forced 8 with a maximum
    // of 4 gives 4; with a maximum of 1 it gives 0.
    const int samples = std::min(wanted, std::max(maxSamples, 0));
    return samples >= 2 ? samples : 0;
}

// Makes no GL objects; the first Bind does, once the size is known.
MultisampleTarget::MultisampleTarget(int samples) : samples(samples) {}

MultisampleTarget::~MultisampleTarget() {
    Release();
}

// Testing the framebuffer alone is enough, because Bind makes all three objects together. Zeroing
// the names makes a second call harmless and tells Bind to build afresh.
void MultisampleTarget::Release() {
    if (framebuffer != 0) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colour);
        glDeleteRenderbuffers(1, &depth);
    }
    framebuffer = colour = depth = 0;
}

void MultisampleTarget::Bind(int w, int h) {
    if (framebuffer == 0 || w != width || h != height) {
        Release();
        width = w;
        height = h;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colour);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        // Colour and depth must have the same sample count and size, or the framebuffer would not
        // be complete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Cleans up before throwing: the window's framebuffer is bound again and the names are
            // zero, so a later Bind starts from nothing.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            throw std::runtime_error("The driver cannot draw with " + std::to_string(samples) +
                                     " samples");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void MultisampleTarget::Resolve() {
    if (framebuffer == 0) {
        return;
    }
    // Reading and drawing are bound separately so that the blit can average the samples into the
    // window's framebuffer. Both rectangles are the same size, as a multisample resolve cannot
    // scale. Only colour is copied; depth stays in the target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine::Sdl
