#pragma once
// Free agents written by hand into a league's pool, for tests that need a pool of their own.
#include "draft/AgentPool.h"
#include "league/LeagueLoad.h"
#include "platform/RecordFile.h"

namespace gv::test {

// Writes every record of free agent k: its identity, statistics, ratings and traits to
// `agents` (AGENTS) and its usage to `usage` (the pool's usage file), as fresh records.
inline void WriteAgentRecords(RecordFile& agents, RecordFile& usage, int k, const FreeAgentRecords& a) {
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), a.Id);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), a.Real);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::ReplayStats), a.Replay);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::ExtraStats), a.Extra);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::StatArrays), a.Arrays);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), a.Ratings);
  agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), a.Traits);
  usage.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Usage), a.Usage);
}

}  // namespace gv::test
