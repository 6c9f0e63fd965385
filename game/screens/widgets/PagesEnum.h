#pragma once

#include <array>
#include <string_view>

namespace ringfort {

/// The menu's pages; a page's value is also the index of its tab.
enum class PagesEnum { WorkshopPage = 0, CardsPage = 1, BattlePage = 2, ResearchPage = 3, StorePage = 4 };

/// Number of menu pages.
inline constexpr int PAGE_COUNT = 5;

/// The title of each page, by page index.
inline constexpr std::array<std::string_view, PAGE_COUNT> PAGE_TITLES = {"WORKSHOP", "CARDS", "BATTLE", "RESEARCH",
                                                                         "STORE"};

}  // namespace ringfort
