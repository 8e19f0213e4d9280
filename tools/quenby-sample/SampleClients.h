#pragma once
#include "tools/quenby-sample/ClientDefinition.h"
#include "tools/quenby-sample/DataSetWriter.h"

// The sample clients.

// A corporation (a metal-parts maker with a head office and a second factory) in the business
// year 2007-04-01 to 2008-03-31, the first year of the 2007 rules: a few dozen fixed assets
// of every method, old and new, with acquisitions, retirements, overrides, compression
// entries, special and increased depreciation and impairments; small-amount and lump-sum
// assets.
ClientSpec SampleHoujin();

// The same corporation five years on, 2012-04-01 to 2013-03-31, when the 200 % declining
// balance method replaced the 250 % one.
ClientSpec SampleHoujinH24();

// A wholesaler whose business year 2005-10-01 to 2006-09-30 falls under the forms of the H18
// edition: fixed assets of both methods, small-amount assets on both sides of 2006-04-01 and
// lump-sum assets.
ClientSpec SampleHoujinH18();

// An individual (a builder working from home) in the calendar year 2007, whose assets serve
// the business in part.
ClientSpec SampleKojin();

// A large corporation for timing runs: its settings and code tables, no listed assets; the
// generator makes `count` fixed assets of every kind, deterministically.
ClientSpec SampleLarge();
AssetGenerator LargeAssets(long count);

// The parts both years of the corporation share: offices, departments, kinds, region.
ClientSpec SakuraSeikiBase();
