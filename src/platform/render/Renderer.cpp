/*
 * Keeps the list of enabled renderers, in which each remembers its own index, so that one can
 * leave without a search.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

PerLaunch<std::vector<Renderer*>> renderers;

}  // namespace

const std::vector<Renderer*>& Renderer::All() { return *renderers; }

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.cullingMask & LayerMask(gameObject().layer); }

void Renderer::OnEnable() {
    place_ = renderers->size();
    renderers->push_back(this);
}

void Renderer::OnDisable() {
    // The last one fills the gap; when that is this one, it merely overwrites itself.
    Renderer* last = renderers->back();
    (*renderers)[place_] = last;
    last->place_ = place_;
    renderers->pop_back();
}

}  // namespace hm
