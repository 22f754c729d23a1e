/*
 * Lends each object a generation counter and takes it back on expiry; advancing the counter
 * empties the references that remember its old value.
 */
#include "platform/scene/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace hm {
namespace {

struct Generations {
    // A deque, because growth at the end leaves the counters' addresses valid.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

// Never freed: a static reference may still be read while the process exits.
Generations& TheGenerations() {
    static auto& generations = *new Generations;
    return generations;
}

}  // namespace

Object::Object() {
    auto& [all, unused] = TheGenerations();
    if (unused.empty()) unused.push_back(&all.emplace_back());
    generation_ = unused.back();
    unused.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
    // Lets the destructor follow an earlier Expire without recycling the counter twice.
    if (!generation_) return;
    ++*generation_;
    TheGenerations().unused.push_back(generation_);
    generation_ = nullptr;
}

void ThrowEmptyReference() { throw std::logic_error("Followed a reference that is empty or whose target is gone"); }

}  // namespace hm
