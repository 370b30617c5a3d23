#include <algorithm>
#include <utility>

#include "engine/GuiPass.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace {

void AdvanceTime(bool render) {
    namespace Clock = Time::Detail;
    const float scale = std::max(Time::scale, 0.0f);
    Clock::scaledFrames += scale;
    Clock::now = static_cast<float>(Clock::scaledFrames / Time::FRAME_RATE);
    Clock::delta = scale / Time::FRAME_RATE;
    ++Clock::frame;
    Clock::rendered = render;
}

// Those that are enabled now, in the order they were added; a Start may add more, which start in this frame too.
void StartDue() {
    std::vector<Component*>& unstarted = SceneRegistry::Get().unstarted;
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (SceneRegistry::IsLive(*component)) component->EnsureStarted();
    }
    std::erase_if(unstarted,
                  [](const Component* component) { return component->HasStarted() || component->IsDestroyed(); });
}

// Those added meanwhile wait for their Start in the next frame.
void CallEach(const std::vector<Component*>& list, void (Component::*callback)()) {
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component->HasStarted() && SceneRegistry::IsLive(*component)) (component->*callback)();
    }
}

// Front to back for input, so that the nearest component takes a tap; back to front for paint, so that it lies on top.
void RunGuiPass(bool painting) {
    static std::vector<Component*> order;
    order.clear();
    for (Component* component : SceneRegistry::Get().guiDrawers) {
        if (component->HasStarted() && SceneRegistry::IsLive(*component)) order.push_back(component);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Component* a, const Component* b) { return a->guiDepth < b->guiDepth; });
    if (painting) std::reverse(order.begin(), order.end());
    GuiPass::Begin(painting);
    for (Component* component : order) {
        // An earlier one may have closed it.
        if (!SceneRegistry::IsLive(*component)) continue;
        GuiPass::BeginComponent(component->guiDepth);
        component->DrawGui();
    }
    GuiPass::End();
}

}  // namespace

void Frame::Step(bool render) {
    SceneRegistry::Lists& lists = SceneRegistry::Get();
    lists.stepping = true;
    AdvanceTime(render);
    GuiPass::BeginFrame();
    StartDue();
    CallEach(lists.updaters, &Component::Update);
    Scheduler::RunDue();
    CallEach(lists.lateUpdaters, &Component::LateUpdate);
    RunGuiPass(false);
    if (render) RunGuiPass(true);
    Scheduler::RunEndOfFrame();
    SceneRegistry::FreeDestroyed();
    lists.stepping = false;
}

void Frame::SetMinimised(bool minimised) {
    const std::vector<Component*>& listeners = SceneRegistry::Get().listeners;
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (!listeners[i]->IsDestroyed()) listeners[i]->OnPause(minimised);
    }
}

void Frame::Quit() {
    static bool told = false;
    if (std::exchange(told, true)) return;
    const std::vector<Component*>& listeners = SceneRegistry::Get().listeners;
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (!listeners[i]->IsDestroyed()) listeners[i]->OnQuit();
    }
}
