/*
 * Builds a scrolling list box and fills it with one widget per standings line, stacked from the
 * top down. The component sits on the scrolled content node rather than on the box, so the node
 * that Fill adds rows to is the one the ScrollView moves. Each Fill discards the earlier rows and
 * sets the content height anew.
 */
#include "game/screens/online/TournamentListUI.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "engine/ui/Image.h"
#include "game/screens/online/TournamentElementUI.h"
#include "game/screens/online/TournamentPromoteUI.h"

namespace ringfort {

TournamentListUI& TournamentListUI::Build(Node& parent, const std::string& name, Vec2 size, Vec2 position) {
    Image& box = UiFactory::Panel(parent, name, {0.5f, 1.0f}, size, position, UiPalette::BackgroundDeep, 18.0f);
    auto* view = box.GetNode().AddComponent<ScrollView>();
    Node* content = box.GetNode().CreateChild(name + "Content");
    auto* rect = content->AddComponent<RectTransform>();
    rect->AnchorMin = {0.5f, 1.0f};
    rect->AnchorMax = {0.5f, 1.0f};
    // The top pivot pins the upper edge, so a larger SizeDelta.y extends the content downward
    // only.
    rect->Pivot = {0.5f, 1.0f};
    rect->SizeDelta = {WIDTH, 0.0f};
    rect->AnchoredPosition = {0.0f, -10.0f};
    view->Content = rect;
    return *content->AddComponent<TournamentListUI>();
}

void TournamentListUI::Fill(const std::vector<TournamentStandingLine>& lines) {
    for (Node* row : _rows) row->Destroy();
    _rows.clear();
    // y is the top edge of the next row and runs negative; each row is centred half its height
    // below it. With rows 100 high, the first two centres are -50 and -150.
    float y = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TournamentStandingLine& line = lines[i];
        std::string name = "Row" + std::to_string(i);
        if (line.IsDivider) {
            TournamentPromoteUI& divider =
                TournamentPromoteUI::Build(GetNode(), name, WIDTH, {0.0f, y - TournamentPromoteUI::HEIGHT / 2.0f});
            _rows.push_back(&divider.GetNode());
            y -= TournamentPromoteUI::HEIGHT;
            continue;
        }
        TournamentElementUI& row =
            TournamentElementUI::Build(GetNode(), name, WIDTH, {0.0f, y - TournamentElementUI::HEIGHT / 2.0f});
        row.SetData(line.Order, line.Nickname, line.Point, line.Badge);
        if (line.IsMe) {
            row.SetMe();
            row.SetBadgeAndDiamond(line.Badge);
        }
        _rows.push_back(&row.GetNode());
        y -= TournamentElementUI::HEIGHT;
    }
    // y ends at minus the summed heights, so negating it gives the content height; an empty list
    // gives 0.
    if (auto* rect = GetNode().GetComponent<RectTransform>()) rect->SizeDelta.y = -y;
}

}  // namespace ringfort
