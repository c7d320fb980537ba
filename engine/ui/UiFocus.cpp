/*
 * Moves a focus between selectables and presses the focused one through the same OnPointerDown and
 * OnPointerClick calls a pointer makes. Only a reference to the focused selectable is kept; the
 * candidates are worked out afresh from the scene when needed. The reference is looked up among
 * them before use, so a focus that has been disabled or covered counts as none without having to
 * be cleared.
 */
#include "engine/ui/UiFocus.h"

#include "engine/core/Scene.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/AdCountdownOverlay.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

constexpr Color kOutline{1, 0.78f, 0.1f, 1};
// Reference pixels, so the outline keeps its weight on any screen.
constexpr float kOutlineWidth = 8;
// How much a step sideways costs against a step in the direction of travel, so
// that a button straight ahead wins over a nearer one off to the side.
constexpr float kSidewaysWeight = 2;

// Pairs a selectable with its frame in the snapshot, so that distances and the outline are
// measured on that same layout.
struct FocusCandidate {
    Selectable* selectable;
    UiFrame frame;
};

std::vector<FocusCandidate> Candidates(const Scene& scene) {
    std::vector<FocusCandidate> candidates;
    const UiSnapshot screen(scene);
    for (const std::vector<UiPlacement>& placements : screen.Canvases()) {
        for (const UiPlacement& placement : placements) {
            for (Selectable* selectable : placement.object->GetComponents<Selectable>()) {
                if (!selectable->AcceptsPointer()) continue;
                const GameObject* top = screen.TopmostTargetAt(placement.frame.rect.Centre());
                // The top target has to lead back to this very selectable. A label or image inside
                // a button therefore does not hide it, while a panel across its centre does, even
                // if its edges still show.
                if (top && UiInput::SelectableFor(*top) == selectable) candidates.push_back({selectable, placement.frame});
            }
        }
    }
    return candidates;
}

// Candidates are never null, so an empty focus can be passed in and simply finds nothing.
std::optional<FocusCandidate> Find(const std::vector<FocusCandidate>& candidates, const Selectable* selectable) {
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [selectable](const FocusCandidate& c) { return c.selectable == selectable; });
    if (found == candidates.end()) return std::nullopt;
    return *found;
}

Selectable* TopLeft(const std::vector<FocusCandidate>& candidates) {
    const auto best = std::min_element(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        const Vec2 ca = a.frame.rect.Centre(), cb = b.frame.rect.Centre();
        // With y up, the larger y is higher: (100, 500) comes before (50, 400), and x decides only
        // between equal heights.
        return ca.y != cb.y ? ca.y > cb.y : ca.x < cb.x;
    });
    return best == candidates.end() ? nullptr : best->selectable;
}

Selectable* NearestAhead(const std::vector<FocusCandidate>& candidates, const FocusCandidate& from, Vec2 direction) {
    const Vec2 forward = Normalized(direction);
    const Vec2 origin = from.frame.rect.Centre();
    Selectable* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const FocusCandidate& candidate : candidates) {
        const Vec2 offset = candidate.frame.rect.Centre() - origin;
        const float ahead = Dot(offset, forward);
        // Leaves out the starting point and whatever lies level with it or behind it.
        if (candidate.selectable == from.selectable || ahead <= 0) continue;
        // Going right, a button at offset (300, 0) costs 300, while one at (200, 100) costs 200 +
        // 2 * 100 = 400, so the farther one straight ahead wins. The direction has unit length,
        // which keeps both parts in pixels.
        const float cost = ahead + kSidewaysWeight * std::abs(Cross(forward, offset));
        // On equal costs the earlier candidate stays.
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate.selectable;
        }
    }
    return best;
}

// The kind is left at its default, a filled rect.
UiDrawItem Bar(Vec2 min, Vec2 max) {
    UiDrawItem bar;
    bar.rect = {min, max};
    bar.color = kOutline;
    return bar;
}

}  // namespace

void UiFocus::Move(const Scene& scene, Vec2 direction) {
    const auto candidates = Candidates(scene);
    const auto current = Find(candidates, focused_.Get());
    if (!current) {
        // Also reached when the old focus has dropped out of the candidates: navigation starts
        // again from the top left, and the direction of this step is not used.
        focused_.Reset(TopLeft(candidates));
        return;
    }
    // A zero direction can bring up the focus but not move it.
    if (direction == Vec2::Zero()) return;
    if (Selectable* next = NearestAhead(candidates, *current, direction)) focused_.Reset(next);
}

bool UiFocus::Submit(const Scene& scene) {
    if (const auto overlay = AdCountdownOverlay::PlayingOnMainCamera(scene)) {
        // A playing advertisement takes the submit even when it cannot be skipped yet, so the
        // focused button beneath is not pressed.
        return overlay->IsSkippable() && PlatformServicesOf(scene.GetCore()).Ads().Skip();
    }
    Selectable* selectable = Focused(scene);
    if (!selectable) return false;
    const Vec2 centre = ScreenFrameOf(selectable->GetGameObject()).rect.Centre();
    selectable->OnPointerDown(centre);
    // The press may have changed the interface; the click goes only to a selectable still there.
    if (Focused(scene) == selectable) selectable->OnPointerClick();
    return true;
}

Selectable* UiFocus::Focused(const Scene& scene) const {
    Selectable* selectable = focused_.Get();
    if (!selectable) return nullptr;
    return Find(Candidates(scene), selectable) ? selectable : nullptr;
}

void UiFocus::AppendDrawItems(const Scene& scene, std::vector<UiDrawItem>& out) const {
    if (AdCountdownOverlay::PlayingOnMainCamera(scene)) return;
    const auto current = Find(Candidates(scene), focused_.Get());
    if (!current) return;
    // At scale 0.5 the bars are 4 pixels wide, and a rect from (100, 100) to (200, 150) gets an
    // outline from (96, 96) to (204, 154), wholly outside it.
    const float width = kOutlineWidth * current->frame.scale;
    const Vec2 min = current->frame.rect.min - Vec2{width, width};
    const Vec2 max = current->frame.rect.max + Vec2{width, width};
    out.push_back(Bar(min, {max.x, min.y + width}));
    out.push_back(Bar({min.x, max.y - width}, max));
    // The side bars run between the bottom and top ones, so the corners are drawn once.
    out.push_back(Bar({min.x, min.y + width}, {min.x + width, max.y - width}));
    out.push_back(Bar({max.x - width, min.y + width}, {max.x, max.y - width}));
}

}  // namespace engine
