#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace hm {

// Sorts the particle system of its object, and destroys the object once the last particle has died.
class ParticleEffect : public Component {
public:
    void Start() override;

    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool killAfterLifetime = true;

private:
    Routine Kill(float seconds);
};

// Sorts every particle system below its object.
class ParticleEffectIncChildren : public Component {
public:
    void Start() override;

    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

// Marks an object for inspection while debugging the pools.
class CheckPoolData : public Component {};

}  // namespace hm
