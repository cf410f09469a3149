/*
 * Covers the ownership rules of the GPS lists: TTracks deletes its tracks together with their
 * points, and TWpts deletes its waypoints. The helpers allocate with new and hand the objects over
 * through push_back, so the tests delete nothing themselves. The expectations look at what remains
 * in the lists.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "model/gps/Track.h"
#include "model/gps/Wpts.h"

namespace {

TWpt* Waypoint(const char* jmeno) {
  auto* wpt = new TWpt;
  wpt->name = jmeno;
  return wpt;
}

TTrack* Stopa(int bodu) {
  auto* track = new TTrack;
  // Each point is one higher than the last, starting at 300, so the last point of a two-point
  // track has ele 301.
  for (int i = 0; i < bodu; ++i) track->push_back(new TPlt{14.0 + i, 50.0, 300.0 + i, {}, {}});
  return track;
}

QStringList Jmena(const TWpts& wpts) {
  QStringList jmena;
  for (const TWpt* wpt : wpts) jmena << wpt->name;
  return jmena;
}

}  // namespace

TEST(TTracks, SmazVseDeletesEveryTrackWithItsPointsAndCanBeRefilled) {
  TTracks tracks;
  tracks.push_back(Stopa(3));
  tracks.push_back(Stopa(0));
  tracks.push_back(Stopa(1));
  tracks.SmazVse();
  EXPECT_TRUE(tracks.empty());

  tracks.push_back(Stopa(2));
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks.front()->size(), 2u);
  EXPECT_EQ(tracks.front()->back()->ele, 301.0);
}  // the destructor deletes the refilled track and its points

TEST(TTracks, SmazDeletesTheTrackWithItsPointsAndKeepsTheOthers) {
  TTracks tracks;
  TTrack* prvni = Stopa(2);
  TTrack* druha = Stopa(5);
  tracks.push_back(prvni);
  tracks.push_back(druha);
  // From here on prvni points to freed memory, so only druha may be read.
  tracks.Smaz(prvni);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks.front(), druha);
  EXPECT_EQ(druha->size(), 5u);
}

TEST(TWpts, SmazRemovesEveryEntryOfTheRecordAndDeletesItOnce) {
  struct Case {
    QStringList jmena;
    int smazat;  // index of the entry whose record is removed
    QStringList zbyva;
  };
  const Case cases[] = {
      {{"a", "b", "c"}, 1, {"a", "c"}},
      {{"a", "b", "c"}, 0, {"b", "c"}},
      {{"a"}, 0, {}},
      {{"a", "b", "a", "c"}, 0, {"b", "c"}},  // one record listed twice
  };
  for (const auto& c : cases) {
    TWpts wpts;
    for (const QString& jmeno : c.jmena) {
      // A name seen before reuses its record instead of making a new one, so "a", "b", "a", "c"
      // lists one record twice. Removing index 0 must then drop both entries but delete the record
      // once.
      const auto stejny =
          std::find_if(wpts.begin(), wpts.end(), [&](const TWpt* w) { return w->name == jmeno; });
      wpts.push_back(stejny != wpts.end() ? *stejny : Waypoint(qPrintable(jmeno)));
    }
    wpts.Smaz(*std::next(wpts.begin(), c.smazat));
    EXPECT_EQ(Jmena(wpts), c.zbyva) << c.jmena.join(",").toStdString();
  }
}

TEST(TWpts, SmazLeavesARecordOfAnotherListAlive) {
  TWpts wpts, jine;
  wpts.push_back(Waypoint("a"));
  TWpt* cizi = Waypoint("cizi");
  jine.push_back(cizi);
  // The record is not in wpts, so it must be neither removed nor deleted; reading its name through
  // jine afterwards depends on that.
  wpts.Smaz(cizi);
  EXPECT_EQ(Jmena(wpts), QStringList{"a"});
  EXPECT_EQ(Jmena(jine), QStringList{"cizi"});
}
