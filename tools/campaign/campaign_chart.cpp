/*
 * Averages the records of all seeds level by level and returns the picture as one SVG string.
 * Records first collect into a map of means for each measure, keyed by level, and the highest
 * level seen then sets the horizontal scale shared by the panels. Each panel is a value range with
 * its own vertical mapping, and small lambdas append its frame, target band and lines to the
 * string. SVG paints in document order, so within a panel the frame comes first, then the band,
 * then the lines on top.
 */
#include "tools/campaign/campaign_chart.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace quorbel {

namespace {

constexpr double kWidth = 960;
constexpr double kLeft = 70;  // room for the axis labels
constexpr double kRight = 20;
constexpr double kPanel = 150;  // height of one panel
constexpr double kGap = 46;     // between panels, for the title
constexpr int kPanels = 4;
constexpr int kBossFrom = 10;  // every fifth level from here has a boss
constexpr int kBossEvery = 5;

// Running mean and maximum of one measure on one level, fed one value a seed that has a record
// there.
struct Mean {
  double sum = 0, most = 0;
  int count = 0;
  void Add(double v) {
    sum += v;
    // The first value replaces the initial 0, so a maximum below 0, such as the rank -1 of an
    // unknown hero, is kept.
    most = count == 0 ? v : std::max(most, v);
    ++count;
  }
  double Value() const { return count ? sum / count : 0; }
};

struct Panel {
  double top;
  double low, high;  // value range
  bool log;
  // Maps a value to a pixel height; SVG's y grows downwards, so high values get small results.
  // Values outside the range are drawn on the panel's edge: 12 tries on the 0 to 7 panel sit at
  // its top. On a log panel from 10 to 100000, 1000 gives (3 - 1) / (5 - 1) = 0.5, the middle.
  // Raising v to low first keeps zero out of the logarithm.
  double Y(double v) const {
    const double t = log ? (std::log10(std::max(v, low)) - std::log10(low)) / (std::log10(high) - std::log10(low))
                         : (v - low) / (high - low);
    return top + kPanel - std::clamp(t, 0.0, 1.0) * kPanel;
  }
};

}  // namespace

std::string DifficultyChart(const std::vector<std::vector<LevelRecord>>& seeds) {
  std::map<int, Mean> tries, fight, gold, rank;
  // Starts at 1 so that the divisions by it hold even when there are no records.
  int last = 1;
  for (const auto& seed : seeds)
    for (const LevelRecord& r : seed) {
      tries[r.level].Add(r.tries);
      fight[r.level].Add(r.fightSeconds);
      gold[r.level].Add(static_cast<double>(std::max<int64_t>(r.goldEarned, 1)));
      rank[r.level].Add(RankOf(r.bestHero));
      last = std::max(last, r.level);
    }
  const double plot = kWidth - kLeft - kRight;
  // Centres each level in its own column. With 120 levels the plot's 870 pixels give 7.25 a level,
  // so level 1 lies at 73.6 and level 120 at 936.4.
  auto x = [&](int level) { return kLeft + plot * (level - 0.5) / last; };
  // 46 + 4 * (150 + 46) = 830 pixels.
  const double height = kGap + kPanels * (kPanel + kGap);

  std::string svg = fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {0} {1}' "
      "font-family='sans-serif' font-size='12'>\n<rect width='100%' height='100%' fill='#fbf8f1'/>\n",
      kWidth, height);
  svg += fmt::format(
      "<text x='{}' y='22' font-size='16' font-weight='bold'>The campaign played by the plain player, "
      "{} seed{}</text>\n",
      kLeft, seeds.size(), seeds.size() == 1 ? "" : "s");

  auto frame = [&](const Panel& p, const std::string& title, const std::vector<double>& ticks) {
    svg += fmt::format("<text x='{}' y='{}' font-weight='bold'>{}</text>\n", kLeft, p.top - 8, title);
    // The shading covers the boss level's whole column, half a column to each side of its centre.
    for (int level = kBossFrom; level <= last; level += kBossEvery)
      svg += fmt::format("<rect x='{:.1f}' y='{}' width='{:.1f}' height='{}' fill='#f3dede'/>\n",
                         x(level) - plot / last / 2, p.top, plot / last, kPanel);
    for (double t : ticks)
      svg += fmt::format(
          "<line x1='{}' x2='{}' y1='{:.1f}' y2='{:.1f}' stroke='#ddd'/><text x='{}' y='{:.1f}' "
          "text-anchor='end'>{}</text>\n",
          kLeft, kWidth - kRight, p.Y(t), p.Y(t), kLeft - 6, p.Y(t) + 4,
          t >= 1e4 ? fmt::format("{:.0e}", t) : fmt::format("{:g}", t));
    svg += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='none' stroke='#999'/>\n", kLeft, p.top, plot,
                       kPanel);
  };
  auto line = [&](const Panel& p, const std::map<int, Mean>& values, bool most, const char* colour) {
    std::string points;
    // The map iterates in ascending level order, so the polyline runs from left to right.
    for (const auto& [level, m] : values)
      points += fmt::format("{:.1f},{:.1f} ", x(level), p.Y(most ? m.most : m.Value()));
    svg += fmt::format("<polyline points='{}' fill='none' stroke='{}' stroke-width='{}'/>\n", points, colour,
                       most ? 1 : 2);
  };
  auto band = [&](const Panel& p, double from, double to, const char* colour) {
    // The upper value has the smaller y, so it gives the rectangle's top edge and the difference
    // stays positive.
    svg += fmt::format("<rect x='{}' y='{:.1f}' width='{}' height='{:.1f}' fill='{}' opacity='0.25'/>\n", kLeft,
                       p.Y(to), plot, p.Y(from) - p.Y(to), colour);
  };

  double top = kGap + 18;
  const Panel triesPanel{top, 0, 7, false};
  frame(triesPanel,
        "Tries to win a level (mean, and the most of any seed); the target is at most 6, boss levels shaded",
        {1, 2, 3, 4, 5, 6});
  band(triesPanel, 0.5, 1.5, "#7cc47c");
  line(triesPanel, tries, true, "#d0664f");
  line(triesPanel, tries, false, "#2f5d9e");
  top += kPanel + kGap;
  const Panel fightPanel{top, 0, 30, false};
  frame(fightPanel, "Length of the won fight, seconds; the target band is 5 to 25", {5, 10, 15, 20, 25});
  band(fightPanel, 5, 25, "#7cc47c");
  line(fightPanel, fight, false, "#2f5d9e");
  top += kPanel + kGap;
  double richest = 10;
  for (const auto& [level, m] : gold) richest = std::max(richest, m.most);
  // The top is the next power of ten: a richest level of 4200 gives 10000. It is taken from the
  // maximum over seeds, so the line of means stays below it.
  const Panel goldPanel{top, 10, std::pow(10.0, std::ceil(std::log10(richest))), true};
  std::vector<double> decades;
  // Steps of two decades: 10, 1000, 100000.
  for (double d = 10; d <= goldPanel.high; d *= 100) decades.push_back(d);
  frame(goldPanel, "Gold earned on the level, fights and rewards (log scale)", decades);
  line(goldPanel, gold, false, "#c9971c");
  top += kPanel + kGap;
  const Panel rankPanel{top, 0, 11, false};
  frame(rankPanel, "Rank of the best hero on the board (0 is the mouse or the chick, 11 the elephant or the condor)",
        {0, 2, 4, 6, 8, 10});
  line(rankPanel, rank, false, "#7b4fa0");
  // Level numbers appear once, under the last panel, whose top is still in `top`.
  for (int level = 10; level <= last; level += 10)
    svg += fmt::format("<text x='{:.1f}' y='{}' text-anchor='middle'>{}</text>\n", x(level), top + kPanel + 16, level);
  svg += "</svg>\n";
  return svg;
}

}  // namespace quorbel
