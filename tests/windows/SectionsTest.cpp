/*
 * Tests of the HTML pages the natal, synastry and day comparison windows write into CONTENT.TEXT,
 * each compared with a page written out by hand. ProgramData gives the data module and
 * interpretation over an empty LANGUAGE table, so every program text comes out as "*" and its
 * number; WindowEnv gives the options, owner window and chart store. Each test chooses its
 * sections through env.options.display, opens a window (which writes its page as it opens), may
 * pin positions or aspects in the window's own charts, and then calls rebuild so the page is
 * written again from them. ProgramData is declared before WindowEnv in every test, so the windows
 * go before the data they read.
 */
#include "ProgramData.h"
#include "WindowFixture.h"

#include "windows/Compare2Window.h"
#include "windows/CompareDayWindow.h"
#include "windows/NatalWindow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace selvanta::test {
namespace {

// The sign types of the pinned objects 1 to 10: signs 1, 2, 4, 7, 12, 1, 3, 5, 9 and 11.
const char* const kGoldenSignTypes =
    R"~(<table><tr><td class="signtype" width=150>*26 *27</td><td class="integer"> 7</td><td>&nbsp;</td><td class="signtype" width=150>*26 *32</td><td class="integer"> 4</td></tr><tr><td class="signtype" width=150>*26 *28</td><td class="integer"> 3</td><td>&nbsp;</td><td class="signtype" width=150>*26 *33</td><td class="integer"> 1</td></tr><tr><td class="signtype" width=150>*26 *29</td><td class="integer"> 4</td><td>&nbsp;</td><td class="signtype" width=150>*26 *34</td><td class="integer"> 3</td></tr><tr><td class="signtype" width=150>*26 *30</td><td class="integer"> 3</td><td>&nbsp;</td><td class="signtype" width=150>*26 *35</td><td class="integer"> 2</td></tr><tr><td class="signtype" width=150>*26 *31</td><td class="integer"> 3</td><td>&nbsp;</td><td class="signtype">&nbsp;</td><td class="tsigntype">&nbsp;</td></tr></table><br><br>)~" "\n";

// The scores setFewValues() leaves: Sun in Aries, and Moon in house 2 when
// the chart has houses.
const char* const kGoldenValuesWithHouses =
    R"~(<table><tr><th>*961</th><th>*303</th><th>*304</th><th>*305</th></tr><tr><td class="valuename" width=100px>*339</td><td class="integer" width=60px>4</td><td class="integer" width=60px>0</td><td class="integer" width=60px>4</td></tr><tr><td class="valuename" width=100px>*340</td><td class="integer" width=60px>1</td><td class="integer" width=60px>-2</td><td class="integer" width=60px>-1</td></tr><tr><td class="valuename" width=100px>*341</td><td class="integer" width=60px>0</td><td class="integer" width=60px>-1</td><td class="integer" width=60px>-1</td></tr><tr><td class="valuename" width=100px>*342</td><td class="integer" width=60px>1</td><td class="integer" width=60px>0</td><td class="integer" width=60px>1</td></tr><tr><td class="valuename" width=100px>*343</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td></tr><tr><td class="valuename" width=100px>*344</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td></tr><tr><td class="valuename" width=100px>*345</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td></tr><tr><td class="valuename" width=100px>*346</td><td class="integer" width=60px>0</td><td class="integer" width=60px>-4</td><td class="integer" width=60px>-4</td></tr></table><br><br>)~" "\n";
// Only the Sun-in-Aries row of setFewValues() scores here, because a chart without houses puts the
// Moon in no house. Each row is one life area with its positive sum, negative sum and total: the
// Sun's 3, -2, 0, 1 give 3/0/3, 0/-2/-2, 0/0/0 and 1/0/1. With houses, the Moon's 1, 1, -1 and -4
// are added: the second row becomes 1, -2, -1 and the last becomes 0, -4, -4.
const char* const kGoldenValuesWithoutHouses =
    R"~(<table><tr><th>*961</th><th>*303</th><th>*304</th><th>*305</th></tr><tr><td class="valuename" width=100px>*339</td><td class="integer" width=60px>3</td><td class="integer" width=60px>0</td><td class="integer" width=60px>3</td></tr><tr><td class="valuename" width=100px>*340</td><td class="integer" width=60px>0</td><td class="integer" width=60px>-2</td><td class="integer" width=60px>-2</td></tr><tr><td class="valuename" width=100px>*341</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td></tr><tr><td class="valuename" width=100px>*342</td><td class="integer" width=60px>1</td><td class="integer" width=60px>0</td><td class="integer" width=60px>1</td></tr><tr><td class="valuename" width=100px>*343</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td></tr><tr><td class="valuename" width=100px>*344</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td></tr><tr><td class="valuename" width=100px>*345</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td></tr><tr><td class="valuename" width=100px>*346</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td><td class="integer" width=60px>0</td></tr></table><br><br>)~" "\n";

// Numerology of "Jane Doe" (54) and 1990-03-15 (1+9+9+0+3+1+5 = 28), the
// metal horse of 1990, the aspects of a chart that searches none, and the
// interpretation left by setFewTexts().
const char* const kGoldenTail =
    R"~(Numero name 9Numero birthdate 1<br><br>)~" "\n"
    R"~(Chinese sign *476 *482<br><br>)~" "\n"
    R"~(<table><tr><th colspan=2>*301</th><th colspan=2>*298</th><th colspan=2>*301</th><th>*95</th><th>*302</th></tr><tr><th colspan="5">*960</th><th align="right">      0</th><th align="right">      0</th><th align="right">      0</th></tr></table><br><br>)~" "\n"
    R"~(<h1>Doe</h1><p>Sun in Aries.</p>  )~";

// Pages (header, positions and list) worked out by hand from the positions set in pinPositions(), the
// scores setFewValues() leaves and the texts of an empty LANGUAGE table.
const char* const kGoldenWithHouses =
    R"~(Doe Jane test  *51 *37<br>Paris Country33 15/03/1990 14:05 - *52 2447966.09<br>*53 -1.00  *57   3.30  *54 48n51  *55 2e21<br><br>)~" "\n"
    R"~(<table><tr><th colspan="6">*103 : *104</th><th></th><th colspan="4">*16 *95 : 0</th></tr><tr ><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>15°30'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P13</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>15°15'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P14</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g3</td><td class="planetname" width=100>P3</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P15</td><td class="glyph">s3</td><td class="signname" width=100>Sg3</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g4</td><td class="planetname" width=100>P4</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>20°54'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P16</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g5</td><td class="planetname" width=100>P5</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>29°59'</td><td class="retro" width=15>*13</td><td>&nbsp;</td><td class="planetname" width=100>P17</td><td class="glyph">s5</td><td class="signname" width=100>Sg5</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g6</td><td class="planetname" width=100>P6</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P18</td><td class="glyph">s6</td><td class="signname" width=100>Sg6</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g7</td><td class="planetname" width=100>P7</td><td class="glyph">s3</td><td class="signname" width=100>Sg3</td><td class="float" width=60>29°30'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P19</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g8</td><td class="planetname" width=100>P8</td><td class="glyph">s5</td><td class="signname" width=100>Sg5</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P20</td><td class="glyph">s8</td><td class="signname" width=100>Sg8</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g9</td><td class="planetname" width=100>P9</td><td class="glyph">s9</td><td class="signname" width=100>Sg9</td><td class="float" width=60>10°45'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P21</td><td class="glyph">s9</td><td class="signname" width=100>Sg9</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g10</td><td class="planetname" width=100>P10</td><td class="glyph">s11</td><td class="signname" width=100>Sg11</td><td class="float" width=60>0°06'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P22</td><td class="glyph">s10</td><td class="signname" width=100>Sg10</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g11</td><td class="planetname" width=100>P11</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P23</td><td class="glyph">s11</td><td class="signname" width=100>Sg11</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g12</td><td class="planetname" width=100>P12</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>0°30'</td><td class="retro" width=15>&nbsp;</td><td>&nbsp;</td><td class="planetname" width=100>P24</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>10°00'</td></tr>)~" "\n"
    R"~(</table><br><br>)~" "\n"
    R"~(<table><tr><td class="glyph">g25</td><td class="planetname" width=100>P25</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>5°00'</td><td class="retro" width=15>&nbsp;</td></tr><tr><td class="glyph">g60</td><td class="planetname" width=100>P60</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>3°30'</td><td class="retro" width=15>&nbsp;</td></tr></table><br><br>)~" "\n"
    R"~(<table><tr><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td width=15> *0 </td><td class="planetname" width=100>P13</td></tr><tr><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td width=15> *0 </td><td class="planetname" width=100>P14</td></tr><tr><td class="glyph">g3</td><td class="planetname" width=100>P3</td><td width=15> *0 </td><td class="planetname" width=100>P16</td></tr><tr><td class="glyph">g4</td><td class="planetname" width=100>P4</td><td width=15> *0 </td><td class="planetname" width=100>P19</td></tr><tr><td class="glyph">g5</td><td class="planetname" width=100>P5</td><td width=15> *0 </td><td class="planetname" width=100>P24</td></tr><tr><td class="glyph">g6</td><td class="planetname" width=100>P6</td><td width=15> *0 </td><td class="planetname" width=100>P24</td></tr><tr><td class="glyph">g7</td><td class="planetname" width=100>P7</td><td width=15> *0 </td><td class="planetname" width=100>P15</td></tr><tr><td class="glyph">g8</td><td class="planetname" width=100>P8</td><td width=15> *0 </td><td class="planetname" width=100>P16</td></tr><tr><td class="glyph">g9</td><td class="planetname" width=100>P9</td><td width=15> *0 </td><td class="planetname" width=100>P21</td></tr><tr><td class="glyph">g10</td><td class="planetname" width=100>P10</td><td width=15> *0 </td><td class="planetname" width=100>P22</td></tr><tr><td class="glyph">g11</td><td class="planetname" width=100>P11</td><td width=15> *0 </td><td class="planetname" width=100>P13</td></tr><tr><td class="glyph">g12</td><td class="planetname" width=100>P12</td><td width=15> *0 </td><td class="planetname" width=100>P18</td></tr></table><br><br>)~" "\n"
    // list
    R"~(<table><tr><th colspan="11">*103 : *104</th></tr><tr><th colspan="3">*301</th><th colspan="3">*962</th><th></th><th>*55</th><th>*54</th><th colspan="2">*963</th></tr><tr><td class="integer"> 1</td><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>15°30'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>15.500</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>P13</td><td class="integer">1</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 2</td><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>15°15'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>45.250</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>P14</td><td class="integer">2</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 3</td><td class="glyph">g3</td><td class="planetname" width=100>P3</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>100.000</td><td class="float" width=60>  1.30</td><td class="planetname" width=100>P16</td><td class="integer">4</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 4</td><td class="glyph">g4</td><td class="planetname" width=100>P4</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>20°54'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>200.900</td><td class="float" width=60> -2.15</td><td class="planetname" width=100>P19</td><td class="integer">7</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 5</td><td class="glyph">g5</td><td class="planetname" width=100>P5</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>29°59'</td><td class="retro" width=15>*13</td><td class="float" width=80>359.990</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>P24</td><td class="integer">12</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 6</td><td class="glyph">g6</td><td class="planetname" width=100>P6</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80> 0.000</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>P24</td><td class="integer">12</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 7</td><td class="glyph">g7</td><td class="planetname" width=100>P7</td><td class="glyph">s3</td><td class="signname" width=100>Sg3</td><td class="float" width=60>29°30'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>89.500</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>P15</td><td class="integer">3</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 8</td><td class="glyph">g8</td><td class="planetname" width=100>P8</td><td class="glyph">s5</td><td class="signname" width=100>Sg5</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>120.000</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>P16</td><td class="integer">4</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 9</td><td class="glyph">g9</td><td class="planetname" width=100>P9</td><td class="glyph">s9</td><td class="signname" width=100>Sg9</td><td class="float" width=60>10°45'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>250.750</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>P21</td><td class="integer">9</td></tr>)~" "\n"
    R"~(<tr><td class="integer">10</td><td class="glyph">g10</td><td class="planetname" width=100>P10</td><td class="glyph">s11</td><td class="signname" width=100>Sg11</td><td class="float" width=60>0°06'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>300.100</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>P22</td><td class="integer">10</td></tr>)~" "\n"
    R"~(<tr><td class="integer">11</td><td class="glyph">g11</td><td class="planetname" width=100>P11</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>30.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>P13</td><td class="integer">1</td></tr>)~" "\n"
    R"~(<tr><td class="integer">12</td><td class="glyph">g12</td><td class="planetname" width=100>P12</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>0°30'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>180.500</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>P18</td><td class="integer">6</td></tr>)~" "\n"
    R"~(<tr><th colspan="11">*16  *95 : 0</th></tr><tr><td class="integer">13</td><td class="glyph">g13</td><td class="planetname" width=100>P13</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>10.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">14</td><td class="glyph">g14</td><td class="planetname" width=100>P14</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>40.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">15</td><td class="glyph">g15</td><td class="planetname" width=100>P15</td><td class="glyph">s3</td><td class="signname" width=100>Sg3</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>70.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">16</td><td class="glyph">g16</td><td class="planetname" width=100>P16</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>100.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">17</td><td class="glyph">g17</td><td class="planetname" width=100>P17</td><td class="glyph">s5</td><td class="signname" width=100>Sg5</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>130.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">18</td><td class="glyph">g18</td><td class="planetname" width=100>P18</td><td class="glyph">s6</td><td class="signname" width=100>Sg6</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>160.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">19</td><td class="glyph">g19</td><td class="planetname" width=100>P19</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>190.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">20</td><td class="glyph">g20</td><td class="planetname" width=100>P20</td><td class="glyph">s8</td><td class="signname" width=100>Sg8</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>220.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">21</td><td class="glyph">g21</td><td class="planetname" width=100>P21</td><td class="glyph">s9</td><td class="signname" width=100>Sg9</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>250.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">22</td><td class="glyph">g22</td><td class="planetname" width=100>P22</td><td class="glyph">s10</td><td class="signname" width=100>Sg10</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>280.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">23</td><td class="glyph">g23</td><td class="planetname" width=100>P23</td><td class="glyph">s11</td><td class="signname" width=100>Sg11</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>310.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">24</td><td class="glyph">g24</td><td class="planetname" width=100>P24</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>340.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><th colspan="11">&nbsp;</th></tr><tr><td class="integer">25</td><td class="glyph">g25</td><td class="planetname" width=100>P25</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>5°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>95.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>P15</td><td class="integer">3</td></tr>)~" "\n"
    R"~(<tr><td class="integer">60</td><td class="glyph">g60</td><td class="planetname" width=100>P60</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>3°30'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>333.500</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>P23</td><td class="integer">11</td></tr>)~" "\n"
    R"~(</table><br><br>)~" "\n";

// The same chart without houses. The positions table has no cusp column, the planethouse section
// writes an empty table, and the list leaves the house name and number cells blank. The cusp
// objects 13 to 24 do not appear, so objects 25 and 60 follow object 12 directly. The latitudes
// pinned for objects 3 and 4 (1.5 and -2.25) still show in degrees.minutes as 1.30 and -2.15.
const char* const kGoldenWithoutHouses =
    R"~(Doe Jane test  *51 *37<br>Paris Country33 15/03/1990 14:05 - *52 2447966.09<br>*53 -1.00  *57   3.30  *54 48n51  *55 2e21<br><br>)~" "\n"
    R"~(<table><tr><th colspan="6">*103 : *104</th></tr><tr ><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>15°30'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>15°15'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g3</td><td class="planetname" width=100>P3</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g4</td><td class="planetname" width=100>P4</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>20°54'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g5</td><td class="planetname" width=100>P5</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>29°59'</td><td class="retro" width=15>*13</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g6</td><td class="planetname" width=100>P6</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g7</td><td class="planetname" width=100>P7</td><td class="glyph">s3</td><td class="signname" width=100>Sg3</td><td class="float" width=60>29°30'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g8</td><td class="planetname" width=100>P8</td><td class="glyph">s5</td><td class="signname" width=100>Sg5</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g9</td><td class="planetname" width=100>P9</td><td class="glyph">s9</td><td class="signname" width=100>Sg9</td><td class="float" width=60>10°45'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g10</td><td class="planetname" width=100>P10</td><td class="glyph">s11</td><td class="signname" width=100>Sg11</td><td class="float" width=60>0°06'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g11</td><td class="planetname" width=100>P11</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(<tr ><td class="glyph">g12</td><td class="planetname" width=100>P12</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>0°30'</td><td class="retro" width=15>&nbsp;</td></tr>)~" "\n"
    R"~(</table><br><br>)~" "\n"
    R"~(<table><tr><td class="glyph">g25</td><td class="planetname" width=100>P25</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>5°00'</td><td class="retro" width=15>&nbsp;</td></tr><tr><td class="glyph">g60</td><td class="planetname" width=100>P60</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>3°30'</td><td class="retro" width=15>&nbsp;</td></tr></table><br><br>)~" "\n"
    R"~(<table></table><br><br>)~" "\n"
    // list
    R"~(<table><tr><th colspan="11">*103 : *104</th></tr><tr><th colspan="3">*301</th><th colspan="3">*962</th><th></th><th>*55</th><th>*54</th><th colspan="2">*963</th></tr><tr><td class="integer"> 1</td><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>15°30'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>15.500</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 2</td><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>15°15'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>45.250</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 3</td><td class="glyph">g3</td><td class="planetname" width=100>P3</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>10°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>100.000</td><td class="float" width=60>  1.30</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 4</td><td class="glyph">g4</td><td class="planetname" width=100>P4</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>20°54'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>200.900</td><td class="float" width=60> -2.15</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 5</td><td class="glyph">g5</td><td class="planetname" width=100>P5</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>29°59'</td><td class="retro" width=15>*13</td><td class="float" width=80>359.990</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 6</td><td class="glyph">g6</td><td class="planetname" width=100>P6</td><td class="glyph">s1</td><td class="signname" width=100>Sg1</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80> 0.000</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 7</td><td class="glyph">g7</td><td class="planetname" width=100>P7</td><td class="glyph">s3</td><td class="signname" width=100>Sg3</td><td class="float" width=60>29°30'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>89.500</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 8</td><td class="glyph">g8</td><td class="planetname" width=100>P8</td><td class="glyph">s5</td><td class="signname" width=100>Sg5</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>120.000</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer"> 9</td><td class="glyph">g9</td><td class="planetname" width=100>P9</td><td class="glyph">s9</td><td class="signname" width=100>Sg9</td><td class="float" width=60>10°45'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>250.750</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">10</td><td class="glyph">g10</td><td class="planetname" width=100>P10</td><td class="glyph">s11</td><td class="signname" width=100>Sg11</td><td class="float" width=60>0°06'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>300.100</td><td class="float" width=60>  0.00</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">11</td><td class="glyph">g11</td><td class="planetname" width=100>P11</td><td class="glyph">s2</td><td class="signname" width=100>Sg2</td><td class="float" width=60>0°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>30.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">12</td><td class="glyph">g12</td><td class="planetname" width=100>P12</td><td class="glyph">s7</td><td class="signname" width=100>Sg7</td><td class="float" width=60>0°30'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>180.500</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">25</td><td class="glyph">g25</td><td class="planetname" width=100>P25</td><td class="glyph">s4</td><td class="signname" width=100>Sg4</td><td class="float" width=60>5°00'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>95.000</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(<tr><td class="integer">60</td><td class="glyph">g60</td><td class="planetname" width=100>P60</td><td class="glyph">s12</td><td class="signname" width=100>Sg12</td><td class="float" width=60>3°30'</td><td class="retro" width=15>&nbsp;</td><td class="float" width=80>333.500</td><td class="float" width=60>&nbsp;</td><td class="planetname" width=100>&nbsp;</td><td class="integer">&nbsp;</td></tr>)~" "\n"
    R"~(</table><br><br>)~" "\n";


// Positions, cusps every 30 degrees from 10, and results pinned after the
// window has computed its copy.
void pinPositions(tChart& c)
{
    // Object n takes longitudes[n - 1]. The expected pages show each one's sign and degrees, with
    // minutes truncated: 15.5 is 15°30' of sign 1, 200.9 is 20°54' of sign 7, 359.99 is 29°59' of
    // sign 12 (0.99 × 60 = 59.4), and 300.1 is 0°06' of sign 11. The values 0.0, 30.0, 120.0 and
    // 89.5 test sign edges from both sides.
    const double longitudes[12] = {15.5, 45.25, 100.0, 200.9, 359.99, 0.0, 89.5, 120.0, 250.75, 300.1, 30.0, 180.5};
    // Only objects 1 to 12 get longitude, retrograde flag and latitude here. Objects 25 and 60 are
    // set one by one below.
    for (int32_t n = 1; n <= 12; ++n) {
        c.SetPlanetLG(n, longitudes[n - 1]);
        // Only object 5 is retrograde, so its retro cell alone holds the text *13 and every other
        // row has &nbsp;.
        c.SetRetro(n, n == 5);
        // The latitudes appear only in the list: 1.5 as 1.30 and -2.25 as -2.15, which is degrees
        // and minutes after the point rather than a decimal.
        c.RequirePlanet(n).LAT = n == 3 ? 1.5 : n == 4 ? -2.25 : 0.0;
    }
    c.RequirePlanet(1).SHOWPLANET = true;  // the interpretation shows the Sun alone
    // Objects 25 and 60 lie beyond the twelve. With cusps every 30 degrees from 10, 95.0 falls
    // between cusps 3 (70) and 4 (100), so it is in house 3 (P15). 333.5 falls between cusps 11
    // (310) and 12 (340), so it is in house 11 (P23).
    c.RequirePlanet(25).SetLong(95.0);
    // RETRO is set directly on these two objects, which SetRetro does not reach in the loop above.
    // Their rows then have an empty retro cell.
    c.RequirePlanet(25).RETRO = false;
    c.RequirePlanet(60).SetLong(333.5);
    c.RequirePlanet(60).RETRO = false;
    // Cusps are pinned only when the chart has houses. The page without houses therefore lists no
    // objects 13 to 24, and its planethouse table stays empty.
    if (c.HOUSETYPE != NO_HOUSES)
        setEqualCusps(c, 10.0);
    // The header shows this Julian day rounded to two places: 2447966.08742 is written as
    // 2447966.09.
    c.JULIANDAY = 2447966.08742;
    c.ST = 3.5 * M_PI / 12.0;  // 3h30m
    // With a zodiac offset of 0, the positions heading reads "*103 : *104". A nonzero offset gives
    // "*105" and the offset in degrees, as ZodiacHeadingOfASiderealChart checks.
    c.ZODIAC = 0.0;
}

// Sun in Aries and Moon in the second house score; nothing else does.
void setFewValues(ProgramData& program)
{
    // Each row holds TYP, PLANET1, PLANET2, ASPECT and then the eight scores;
    // ProgramData::setValues adds the section. The first row (type 1, object 1 twice) scores 3,
    // -2, 0, 1 in the first four areas. The second row (type 2, object 2 twice) scores 1, 1, -1
    // and -4 in the last area. These give the two values pages above.
    program.setValues(Interpretation->Section(ValuesModule(ChartType::Natal)),
                      {{1, 1, 1, 0, 3, -2, 0, 1, 0, 0, 0, 0}, {2, 2, 2, 0, 1, 1, -1, 0, 0, 0, 0, -4}});
}

// A title and the Sun in Aries; no kind has a heading.
void setFewTexts(ProgramData& program)
{
    // The type 0 row is the page title: its [$N] becomes the chart's name, which is "<h1>Doe</h1>"
    // in kGoldenTail. The 1, 1, 1, 0 row is the text the Sun in sign 1 picks. Any other object or
    // kind finds no text, so the analysis section ends after this paragraph.
    program.setTexts(Interpretation->Section(AM_NATAL),
                     {{0, 0, 0, 0, "<h1>[$N]</h1>"}, {1, 1, 1, 0, "<p>Sun in Aries.</p>"}});
}

// Empties CONTENT before Display, so the returned text holds only what this Display writes and not
// also the page the window wrote when it opened. Tests call it after changing the window's charts
// or aspects so the page reflects those changes.
QString rebuild(TAstroBaseWindow& w)
{
    w.CONTENT.Clear();
    w.Display();
    return w.CONTENT.TEXT;
}

// Shows a single natal section and sets the house orb and centring. These shift the cusps used by
// the house heading and by the house each object is shown in.
void showWithHouseOptions(WindowEnv& env, const char* section, int32_t orb, bool centered)
{
    env.options.display[dtNatal] = {QString::fromLatin1(section)};
    env.options.chartOptions.houseOrb = orb;
    env.options.chartOptions.houseCentered = centered;
}

// The window gets the chart and no second chart. Tests then read and pin through w->CHART, the
// window's own chart, rather than through the chart they passed in.
TNatalWindow* openNatal(WindowEnv& env, tChart& chart)
{
    return makeWindow<TNatalWindow>(&env.owner, TChartParm{&chart, nullptr});
}

// One natal page with every section, once for a chart with houses and once without. The positions,
// sign types, values and tail are checked as one string, so a change in any section's order or
// separators shows here.
TEST(Sections, GoldenPagesWithAndWithoutHouses)
{
    // name labels the trace, houseType is written into the chart, and positions and values are the
    // expected pages that depend on houses.
    struct Row {
        const char* name;
        int32_t houseType;
        const char* positions;
        const char* values;
    };
    // House type 0 is the chart with houses; its cusps come from pinPositions, and its heading
    // reads "*16 *95 : 0" with orb 0.
    const Row rows[] = {{"with houses", 0, kGoldenWithHouses, kGoldenValuesWithHouses},
                        {"without houses", NO_HOUSES, kGoldenWithoutHouses, kGoldenValuesWithoutHouses}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh ProgramData per row, so the VAL and ANALYSIS rows set here are the only ones
        // either page reads.
        ProgramData program;
        // Values and texts are stored before the window opens, because the window writes its page
        // as it opens.
        setFewValues(program);
        setFewTexts(program);
        WindowEnv env;
        // The expected string follows this order exactly: the header and the four position
        // sections, then sign types, values, numerology, Chinese sign, aspects and analysis. Each
        // section ends in "<br><br>" and a line feed, except the analysis.
        env.options.display[dtNatal] = {"header", "planets", "planetsext", "planethouse", "list", "signtypes",
                                        "values", "numero", "chinese", "aspects", "analysis"};
        tChart chart;
        WindowEnv::fillChart(chart);
        // Set before the window opens, so the window's copy of the chart has this house type
        // before pinPositions looks at it.
        chart.HOUSETYPE = row.houseType;
        chart.FASPECTTYPES = 0;  // no aspect is searched: the table has its heading and zero sums
        TNatalWindow* w = openNatal(env, chart);
        // Pinning replaces the positions the window computed when it opened. The page does not
        // change until rebuild writes it again.
        pinPositions(*w->CHART);
        // Of the four parts, only the positions and values depend on houses. The sign types and
        // tail are the same for both rows.
        const std::string expected =
            std::string(row.positions) + kGoldenSignTypes + row.values + kGoldenTail;
        // The comparison is done as std::string, so a failure prints both whole pages.
        EXPECT_EQ(rebuild(*w).toStdString(), expected);
    }
}

// Worths are shown and summed as integers rounded halves to even; a worth
// of 0 or less goes to the negative sum, and one just below 0 shows as 0.
TEST(Sections, AspectTableSumsRoundHalvesToEven)
{
    // ProgramData is declared even though only the static table is built, so the program texts the
    // table uses are those of the empty LANGUAGE table.
    ProgramData program;
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    // Each entry is first object, second object, aspect kind, orb in degrees and worth. The
    // expected rows show kinds 1 to 5 as ☌ *141, ✶ *142, □ *143, △ *144 and ☍ *145, and orbs 0.25
    // and 10.75 as 0°15' and 10°45'.
    const tAspectsCollection list = {
        {1, 2, 1, 2.5, 2.5}, {3, 4, 3, 0.25, 3.5}, {5, 6, 5, 1.0, 0.0}, {7, 8, 2, 0.0, -0.4}, {9, 10, 4, 10.75, -1.5},
    };
    // Worths 2.5, 3.5, 0.0, -0.4 and -1.5 show as 2, 4, 0, 0 and -2. The sums row has a positive
    // sum of 6 (2 + 4), a negative sum of -2 and a total of 4.
    const char* expected =
        R"~(<table><tr><th colspan=2>*301</th><th colspan=2>*298</th><th colspan=2>*301</th><th>*95</th><th>*302</th></tr>)~"
        R"~(<tr><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="glyph" width=15>☌</td><td class="aspectname" width=100>*141</td><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="float" width=60>2°30'</td><td class="float" width=60>   2</td></tr>)~"
        R"~(<tr><td class="glyph">g3</td><td class="planetname" width=100>P3</td><td class="glyph" width=15>□</td><td class="aspectname" width=100>*143</td><td class="glyph">g4</td><td class="planetname" width=100>P4</td><td class="float" width=60>0°15'</td><td class="float" width=60>   4</td></tr>)~"
        R"~(<tr><td class="glyph">g5</td><td class="planetname" width=100>P5</td><td class="glyph" width=15>☍</td><td class="aspectname" width=100>*145</td><td class="glyph">g6</td><td class="planetname" width=100>P6</td><td class="float" width=60>1°00'</td><td class="float" width=60>   0</td></tr>)~"
        R"~(<tr><td class="glyph">g7</td><td class="planetname" width=100>P7</td><td class="glyph" width=15>✶</td><td class="aspectname" width=100>*142</td><td class="glyph">g8</td><td class="planetname" width=100>P8</td><td class="float" width=60>0°00'</td><td class="float" width=60>   0</td></tr>)~"
        R"~(<tr><td class="glyph">g9</td><td class="planetname" width=100>P9</td><td class="glyph" width=15>△</td><td class="aspectname" width=100>*144</td><td class="glyph">g10</td><td class="planetname" width=100>P10</td><td class="float" width=60>10°45'</td><td class="float" width=60>  -2</td></tr>)~"
        R"~(<tr><th colspan="5">*960</th><th align="right">      6</th><th align="right">     -2</th><th align="right">      4</th></tr></table><br><br>)~" "\n";
    // AspectsTable is called on the list given, not on any aspects of the chart; the chart only
    // gives the objects' glyphs and names.
    EXPECT_EQ(TAstroBaseWindow::AspectsTable(chart, list).toStdString(), std::string(expected));
}

// The page of a computed chart: on 1990-03-15 at 13:05 UT the Sun stands
// about 5.3 days before the March equinox (1990-03-20 21:19 UT), near
// 354.7 degrees, so 24 degrees and some minutes into Pisces.
TEST(Sections, ComputedChartShowsTheSunInLatePisces)
{
    // No ProgramData here: only the planets section is shown, and it needs no interpretation.
    WindowEnv env;
    env.options.display[dtNatal] = {"planets"};
    tChart chart;
    WindowEnv::fillChart(chart);
    // No positions are pinned, so the page shows the positions the window computed from
    // fillChart's moment when it opened.
    TNatalWindow* w = openNatal(env, chart);
    // COMPUTED is read on the window's copy, which shows that opening the window computed the
    // chart.
    EXPECT_TRUE(w->CHART->COMPUTED);
    // Only the text up to the degree sign is matched, so the Sun must be in sign 12 (s12, Sg12) at
    // 24 degrees while the minutes may vary.
    EXPECT_TRUE(w->CONTENT.TEXT.contains(QStringLiteral(
        "<tr ><td class=\"glyph\">g1</td><td class=\"planetname\" width=100>P1</td><td class=\"glyph\">s12</td>"
        "<td class=\"signname\" width=100>Sg12</td><td class=\"float\" width=60>24°")))
        << w->CONTENT.TEXT.toStdString();
}

// The display list is used key by key: only exact lowercase keys write a block, each time they
// appear and in list order.
TEST(Sections, SectionListIsMatchedExactlyAndInOrder)
{
    struct Row {
        const char* name;
        QStringList keys;
        QString expected;
    };
    // The name section of fillChart's chart and the numerology block, each with the separator
    // every section ends with.
    const QString nameBlock = QStringLiteral("Doe Jane<br><br>\n");
    const QString numeroBlock = QStringLiteral("Numero name 9Numero birthdate 1<br><br>\n");
    // A capitalised key matches nothing, and unknown keys are passed over without writing
    // anything. An empty list writes an empty page.
    const Row rows[] = {
        {"empty list", {}, QString()},
        {"unknown and capitalised keys", {"Name", "nothing", "Numero"}, QString()},
        {"repeated key", {"name", "name"}, nameBlock + nameBlock},
        {"in list order", {"numero", "name", "numero"}, numeroBlock + nameBlock + numeroBlock},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        // The keys are set before openNatal, because the window writes its page from them as it
        // opens.
        env.options.display[dtNatal] = row.keys;
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = openNatal(env, chart);
        // Compared as a whole, so even a stray separator from an unmatched key would fail.
        EXPECT_EQ(w->CONTENT.TEXT, row.expected);
    }
}

// A nameless chart shows its moment but keeps its empty name, so a later
// Save stores no date in NAME and FIRSTNAME.
TEST(Sections, NamelessChartIsShownWithoutChangingIt)
{
    WindowEnv env;
    env.options.display[dtNatal] = {"name"};
    tChart chart;
    WindowEnv::fillChart(chart);
    // Both names are emptied, so the name section has nothing but the chart's moment to show.
    chart.NAME.clear();
    chart.FIRSTNAME.clear();
    TNatalWindow* w = openNatal(env, chart);
    // The name block shows the date and time in the place of the name.
    EXPECT_EQ(w->CONTENT.TEXT, QStringLiteral("03/15/1990 14:05<br><br>\n"));
    EXPECT_TRUE(w->CHART->NAME.isEmpty());
    EXPECT_TRUE(w->CHART->FIRSTNAME.isEmpty());
    // The caption ends at ": ", with neither the date nor a name after it.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CHARTS, Natal chart : "));
    // SaveChart writes to env.store, which gets one row whose stored value is empty, so no date
    // from the page went into the names.
    w->SaveChart();
    ASSERT_EQ(env.store.rows.size(), 1u);
    EXPECT_TRUE(env.store.rows.begin()->second.isEmpty());
}

// Name, first name, comment and birth place each hold HTML characters. The name and header
// sections must write each as its entity, and the chart keeps the raw text.
TEST(Sections, UserTextIsEscaped)
{
    WindowEnv env;
    env.options.display[dtNatal] = {"name", "header"};
    tChart chart;
    WindowEnv::fillChart(chart);
    chart.NAME = QStringLiteral("A&B");
    chart.FIRSTNAME = QStringLiteral("<b>x</b>");
    chart.COMMENT = QStringLiteral("1 < 2 > 0");
    chart.BIRTHPLACE = QStringLiteral("<script>");
    TNatalWindow* w = openNatal(env, chart);
    const QString page = w->CONTENT.TEXT;
    // The name block is followed by the header line, which repeats the names, adds the escaped
    // comment and then the escaped birth place before the country.
    EXPECT_TRUE(page.startsWith(QStringLiteral("A&amp;B &lt;b&gt;x&lt;/b&gt;<br><br>\n"
                                               "A&amp;B &lt;b&gt;x&lt;/b&gt; 1 &lt; 2 &gt; 0  *51 *37<br>&lt;script&gt; Country33")))
        << page.toStdString();
    // Checked separately from the prefix, so the raw tag appears nowhere in the page, including
    // past the text matched above.
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    EXPECT_EQ(w->CHART->NAME, QStringLiteral("A&B"));  // the chart keeps the user's text
}

// A chart without houses is used, so the heading has six columns and no house part after the
// zodiac.
TEST(Sections, ZodiacHeadingOfASiderealChart)
{
    WindowEnv env;
    env.options.display[dtNatal] = {"planets"};
    tChart chart;
    WindowEnv::fillChart(chart);
    chart.HOUSETYPE = NO_HOUSES;
    TNatalWindow* w = openNatal(env, chart);
    pinPositions(*w->CHART);
    // Set after pinPositions, which sets ZODIAC to 0. In the other order the heading would be the
    // tropical one. An offset of 24.25 is written as 24°15'.
    w->CHART->ZODIAC = 24.25;  // 24 deg 15 min into Aries
    EXPECT_TRUE(rebuild(*w).startsWith(QStringLiteral("<table><tr><th colspan=\"6\">*103 : *105 24°15'</th></tr>")));
}

// The house part of the planets heading depends on the house type and on either the orb or the
// centring option.
TEST(Sections, HouseHeadingShowsOrbOrCentring)
{
    struct Row {
        const char* name;
        int32_t houseType;
        int32_t orb;
        bool centered;
        const char* heading;
    };
    // House type 2 with orb 3 writes "*18 *95 : 3". House type 8 centred writes "*24 *110" and no
    // orb. The golden page's type 0 with orb 0 wrote "*16 *95 : 0".
    const Row rows[] = {
        {"orb", 2, 3, false, "</th><th></th><th colspan=\"4\">*18 *95 : 3</th></tr>"},
        {"centred", 8, 0, true, "</th><th></th><th colspan=\"4\">*24 *110</th></tr>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        showWithHouseOptions(env, "planets", row.orb, row.centered);
        tChart chart;
        WindowEnv::fillChart(chart);
        chart.HOUSETYPE = row.houseType;
        TNatalWindow* w = openNatal(env, chart);
        // contains() is used, so only the house part of the heading is checked and the zodiac part
        // before it may be anything.
        EXPECT_TRUE(w->CONTENT.TEXT.contains(QString::fromUtf8(row.heading))) << w->CONTENT.TEXT.toStdString();
    }
}

// An object exactly on an orb-shifted cusp has no house by the chart's own
// lookup; the section shows it in the house that cusp opens.
TEST(Sections, ObjectExactlyOnAShiftedCuspShowsTheHouseItOpens)
{
    struct Row {
        const char* name;
        int32_t orb;
        bool centered;
        double longitude;
        int32_t house;
    };
    // With cusp n at 10 + 30 × (n − 1), cusp 4 is 100 and cusp 7 is 190; an orb of 2 moves it to
    // 188. Cusp 1 at 10 with an orb of 15 moves back across 0 to 355. Cusp 10 at 280 centred moves
    // back half a house to 265. A longitude of 140 is well inside house 5.
    const Row rows[] = {
        {"on cusp 4, no orb", 0, false, 100.0, 4},
        {"on cusp 7 moved back 2 degrees", 2, false, 188.0, 7},
        {"on cusp 1 moved back across 0 degrees", 15, false, 355.0, 1},
        {"on cusp 10 centred", 0, true, 265.0, 10},
        {"inside house 5", 2, false, 140.0, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        // Only the planethouse section is shown, so the page holds just the object-to-house table
        // that the cell below is looked for in.
        showWithHouseOptions(env, "planethouse", row.orb, row.centered);
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = openNatal(env, chart);
        // Pinning gives the equal cusps from 10 degrees and requires a chart with houses, which
        // fillChart's chart is. The next line then moves only object 3 away from its pinned 100.
        pinPositions(*w->CHART);
        w->CHART->SetPlanetLG(3, row.longitude);
        const QString page = rebuild(*w);
        // ShownHouse is the window's own lookup, and is asked for the object whose longitude was
        // just set.
        EXPECT_EQ(w->ShownHouse(3), row.house);
        // The house is named by its cusp object: house h is object 12 + h, so house 4 is P16 and
        // house 10 is P22.
        const QString cell = QStringLiteral("<td class=\"planetname\" width=100>P3</td><td width=15> *0 </td>"
                                            "<td class=\"planetname\" width=100>P%1</td>")
                                 .arg(12 + row.house);
        EXPECT_TRUE(page.contains(cell)) << page.toStdString();
    }
}

// Two charts: Jane Doe's and Roe's of 2026-12-12 14:30, its type given.
struct ChartPair {
    // Both charts start from fillChart's chart. The second takes another person, moment and type,
    // so tables can show either its name or its date.
    tChart first;
    tChart second;
    explicit ChartPair(ChartType secondType = ChartType::Natal)
    {
        WindowEnv::fillChart(first);
        WindowEnv::fillChart(second);
        second.NAME = QStringLiteral("Roe");
        second.FIRSTNAME = QStringLiteral("Rick");
        second.DT = TDT{2026, 12, 12, 14, 30};
        // The second chart's type decides whether two-chart headings name it or show its date.
        second.CHARTTYPE = secondType;
    }
    // The parm holds pointers to this pair's two charts.
    TChartParm parm() { return TChartParm{&first, &second}; }
};

// A synastry and a day comparison of Jane Doe, both showing sections.
std::vector<TTwoChartWindow*> openBoth(WindowEnv& env, const QStringList& sections)
{
    // Both kinds of window show the same sections, so a test can check both with one list.
    env.options.display[dtCompare2] = sections;
    env.options.display[dtCompareDay] = sections;
    ChartPair synastry;
    // The day comparison's second chart is of type Day.
    ChartPair day(ChartType::Day);
    return {makeWindow<TCompare2Window>(&env.owner, synastry.parm()),
            makeWindow<TCompareDayWindow>(&env.owner, day.parm())};
}

// The window's page rebuilt on a given aspect list.
QString rebuildWith(TTwoChartWindow& w, const tAspectsCollection& aspects)
{
    // The window's aspect list is replaced before the page is written again. The expected tables
    // show that the page uses this list as set.
    w.ASPECTS = aspects;
    return rebuild(w);
}

// Sun conjunct Moon at 2.5 degrees worth 2.5; Mercury square Chiron (an
// object beyond the twelve) at a quarter degree worth -3.5.
const tAspectsCollection kTwoAspects = {{1, 2, 1, 2.5, 2.5}, {3, 25, 3, 0.25, -3.5}};

// The synastry writes worths in cells of class integer. Worth 2.5 rounds to 2 and -3.5 to -4, so
// the sums row is 2, -4 and -2. Object 25 is named like any other object, g25 and P25.
const char* const kSynastryRows =
    R"~(<tr><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="glyph" width=15>☌</td><td class="aspectname" width=100>*141</td><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="float" width=60>2°30'</td><td  class="integer" width=60>   2</td></tr>)~" "\n"
    R"~(<tr><td class="glyph">g3</td><td class="planetname" width=100>P3</td><td class="glyph" width=15>□</td><td class="aspectname" width=100>*143</td><td class="glyph">g25</td><td class="planetname" width=100>P25</td><td class="float" width=60>0°15'</td><td  class="integer" width=60>  -4</td></tr>)~" "\n"
    R"~(<tr><th colspan=5 align=left>*960</th><th align=right>      2</th><th align=right>     -4</th><th align=right>     -2</th></tr>)~" "\n"
    R"~(</table><br><br>)~" "\n";

// The table of the aspects between two charts: both names for two natal
// charts, else the second chart's date; six columns before the sums.
TEST(Sections, TwoChartAspectTableNamesBothChartsOrTheSecondChartsDate)
{
    struct Row {
        const char* name;
        ChartType secondType;
        const char* heading;
    };
    // For two natal charts, the third heading cell is the second person's name, Roe. For a solar
    // return or a day, it is the second chart's date, 12/12/2026.
    const Row rows[] = {
        {"two natal charts", ChartType::Natal,
         R"~(<table><tr><th colspan=2>Doe</th><th colspan=2>*298</th><th colspan=2>Roe</th><th>*95</th><th>*302</th></tr>)~"},
        {"a solar return", ChartType::SolarReturn,
         R"~(<table><tr><th colspan=2>Doe</th><th colspan=2>*298</th><th colspan=2>12/12/2026</th><th>*95</th><th>*302</th></tr>)~"},
        {"a day", ChartType::Day,
         R"~(<table><tr><th colspan=2>Doe</th><th colspan=2>*298</th><th colspan=2>12/12/2026</th><th>*95</th><th>*302</th></tr>)~"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        env.options.display[dtCompare2] = {"aspects"};
        ChartPair pair(row.secondType);
        // A synastry window is opened for every row, so only the second chart's type changes the
        // heading.
        auto* w = makeWindow<TCompare2Window>(&env.owner, pair.parm());
        EXPECT_EQ(rebuildWith(*w, kTwoAspects).toStdString(), std::string(row.heading) + kSynastryRows);
    }
}

// The day comparison: the day's objects first, upper-case tags, no line
// feed after a row; the name line of the person and the moment.
TEST(Sections, DayComparisonNameLineAndTable)
{
    // The day comparison writes its table with the charts swapped. The day's object comes first in
    // each row, so aspect 1–2 reads P2 ☌ P1 and aspect 3–25 reads P25 □ P3.
    ProgramData program;
    WindowEnv env;
    env.options.display[dtCompareDay] = {"name", "aspects"};
    ChartPair pair(ChartType::Day);
    auto* w = makeWindow<TCompareDayWindow>(&env.owner, pair.parm());
    // Besides the swap, the heading starts with the day's date and ends in *463 rather than *302,
    // and the worth cells are of class float.
    const char* expected =
        R"~(Doe Jane <-> 12/12/2026 14:30<br><br>)~" "\n"
        R"~(<TABLE><TR><TH colspan=2>12/12/2026</th><th colspan=2>*298</th><th colspan=2>Doe</TH><TH>*95</TH><TH>*463</TH></TR>)~"
        R"~(<tr><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="glyph" width=15>☌</td><td class="aspectname" width=100>*141</td><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="float" width=60>2°30'</td><TD class="float" width=60>   2</TD></TR>)~"
        R"~(<tr><td class="glyph">g25</td><td class="planetname" width=100>P25</td><td class="glyph" width=15>□</td><td class="aspectname" width=100>*143</td><td class="glyph">g3</td><td class="planetname" width=100>P3</td><td class="float" width=60>0°15'</td><TD class="float" width=60>  -4</TD></TR>)~"
        R"~(<TR><Th colspan=5 align="left">*960</th><th align="right">      2</th><th align="right">     -4</th><th align="right">     -2</th></tr>)~"
        R"~(</TABLE><br><br>)~" "\n";
    // Compared as a whole page, including the name line, the mixed-case tags and the missing line
    // feeds between rows.
    EXPECT_EQ(rebuildWith(*w, kTwoAspects).toStdString(), std::string(expected));
}

// The sums of both two-chart tables: halves to the even integer, a worth of
// 0 or less on the negative side (one just below 0 shows as 0).
TEST(Sections, TwoChartSumsRoundHalvesToEven)
{
    struct Row {
        const char* name;
        std::vector<double> worths;
        int32_t positive, negative;
    };
    // Each row gives the worths and the expected positive and negative sums; the total is their
    // sum. "together": 2.5, 3.5 and 1.5 round to 2, 4 and 2 for a positive sum of 8; -2.5 rounds
    // to -2 and 0.0 adds 0 for a negative sum of -2; the total is 6.
    const Row rows[] = {
        {"no aspect: three zeros", {}, 0, 0},
        {"2.5 adds 2", {2.5}, 2, 0},
        {"3.5 adds 4", {3.5}, 4, 0},
        {"-2.5 adds -2", {-2.5}, 0, -2},
        {"0.0 counts negative", {0.0}, 0, 0},
        {"just below 0", {-0.4}, 0, 0},
        {"together", {2.5, 3.5, -2.5, 0.0, 1.5}, 8, -2},
    };
    // The sums are right-justified to seven characters, as in the tables above: 2 is six spaces
    // and then "2".
    auto pad = [](int32_t n) { return QString::number(n).rightJustified(7, QLatin1Char(' ')); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        tAspectsCollection aspects;
        // The objects, aspect kind and orb stay the same, so only the worths change the sums.
        for (const double worth : row.worths)
            aspects.push_back({1, 2, 1, 1.0, worth});
        const QString p = pad(row.positive), n = pad(row.negative), t = pad(row.positive + row.negative);
        // Each row opens new windows on its own env, so the sums of one row cannot reach the next.
        const std::vector<TTwoChartWindow*> windows = openBoth(env, {"aspects"});
        // The synastry's sums row has unquoted attributes, a line feed and then the end of the
        // table.
        EXPECT_TRUE(rebuildWith(*windows[0], aspects)
                        .endsWith(QStringLiteral("<tr><th colspan=5 align=left>*960</th><th align=right>%1</th><th align=right>%2</th>"
                                                 "<th align=right>%3</th></tr>\n</table><br><br>\n")
                                      .arg(p, n, t)));
        // The day comparison's sums row has quoted attributes and the table closed in upper case
        // with no line feed before it.
        EXPECT_TRUE(rebuildWith(*windows[1], aspects)
                        .endsWith(QStringLiteral("<TR><Th colspan=5 align=\"left\">*960</th><th align=\"right\">%1</th><th align=\"right\">%2"
                                                 "</th><th align=\"right\">%3</th></tr></TABLE><br><br>\n")
                                      .arg(p, n, t)));
        // A worth of -0.4 rounds to 0 and must not show as "-0" in a worth cell.
        EXPECT_FALSE(windows[1]->CONTENT.TEXT.contains(QStringLiteral("-0</TD>")));
    }
}

// The section twice shows the same table twice: the orbs stay decimal in
// the list, only the text shows degrees.minutes.
TEST(Sections, TwoChartAspectsTwiceShowTheSameOrbs)
{
    ProgramData program;
    WindowEnv env;
    for (TTwoChartWindow* w : openBoth(env, {"aspects", "aspects"})) {
        SCOPED_TRACE(w->metaObject()->className());
        // The page holds the aspects section twice, with no name line, so its two halves should be
        // the same text.
        const QString page = rebuildWith(*w, kTwoAspects);
        const QString half = page.left(page.size() / 2);
        // A second writing of the section must not be changed by the first, for example by orbs
        // turned into degrees.minutes and then formatted again.
        EXPECT_EQ(page, half + half);
        EXPECT_EQ(half.count(QStringLiteral("2°30'")), 1);
        // The orbs in the window's list stay as they were set, 2.5 and 0.25. Only the page has the
        // formatted 2°30' and 0°15'.
        EXPECT_EQ(w->ASPECTS[0].ORB, 2.5);
        EXPECT_EQ(w->ASPECTS[1].ORB, 0.25);
    }
}

// A nameless chart on either side of a synastry, and the person's chart of
// a day comparison, take their moments as names on the page (and from then
// on in the window's own charts); the captions, set before, show none.
TEST(Sections, NamelessChartsOfTwoChartWindowsShowTheirMoments)
{
    struct Row {
        const char* name;
        bool day;
        bool firstNameless, secondNameless;
        const char* caption;
        const char* page;
    };
    // Each row gives which chart is nameless, the caption expected, and the start of the page
    // expected. The nameless chart is shown as its date on the name line and in the table heading;
    // the other chart keeps its name.
    const Row rows[] = {
        {"synastry, first nameless", false, true, false, "*78:  Roe",
         "03/15/1990 14:05 <-> Roe Rick<br><br>\n<table><tr><th colspan=2>03/15/1990</th>"},
        {"synastry, second nameless", false, false, true, "*78: Doe ",
         "Doe Jane <-> 12/12/2026 14:30<br><br>\n<table><tr><th colspan=2>Doe</th><th colspan=2>*298</th>"
         "<th colspan=2>12/12/2026</th>"},
        {"day comparison", true, true, false, "*76:  ",
         "03/15/1990 14:05 <-> 12/12/2026 14:30<br><br>\n<TABLE><TR><TH colspan=2>12/12/2026</th><th colspan=2>*298"
         "</th><th colspan=2>03/15/1990</TH>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        env.options.display[dtCompare2] = {"name", "aspects"};
        env.options.display[dtCompareDay] = {"name", "aspects"};
        ChartPair pair(row.day ? ChartType::Day : ChartType::Natal);
        if (row.firstNameless) {
            pair.first.NAME.clear();
            pair.first.FIRSTNAME.clear();
        }
        if (row.secondNameless) {
            pair.second.NAME.clear();
            pair.second.FIRSTNAME.clear();
        }
        // The static_cast gives both arms of the conditional the same type, so either window goes
        // through TTwoChartWindow.
        TTwoChartWindow* w = row.day ? static_cast<TTwoChartWindow*>(makeWindow<TCompareDayWindow>(&env.owner, pair.parm()))
                                     : makeWindow<TCompare2Window>(&env.owner, pair.parm());
        // The caption is set before the page gives moments as names, so a nameless chart leaves an
        // empty place in it. "*78:  Roe" has two spaces where the first name was.
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_TRUE(w->CONTENT.TEXT.startsWith(QString::fromUtf8(row.page))) << w->CONTENT.TEXT.toStdString();
        // The chart checked is the window's own nameless one. Its moment tells which date and time
        // its names should now hold.
        tChart* named = row.firstNameless ? w->CHART : w->CHART2;
        // Only the first chart has fillChart's moment of 1990-03-15 14:05; the second chart has
        // 2026-12-12 14:30.
        const bool first = named->DT == TDT{1990, 3, 15, 14, 5};
        EXPECT_EQ(named->NAME, first ? QStringLiteral("03/15/1990") : QStringLiteral("12/12/2026"));
        EXPECT_EQ(named->FIRSTNAME, first ? QStringLiteral("14:05") : QStringLiteral("14:30"));
    }
}

// The second chart may hold an object the first lacks (a body the chart
// setup added after the first was made): each object is named by the chart
// that holds it.
TEST(Sections, TwoChartTablesNameEachObjectByItsOwnChart)
{
    // Object 61 is added only to the window's second chart, so the first chart still cannot name
    // it.
    ProgramData program;
    WindowEnv env;
    // One aspect from object 1 of the first chart to object 61 of the second chart.
    const tAspectsCollection aspects = {{1, 61, 1, 0.5, 3.0}};
    const QString extra = QStringLiteral("<td class=\"glyph\">g61</td><td class=\"planetname\" width=100>P61</td>");
    for (TTwoChartWindow* w : openBoth(env, {"aspects"})) {
        SCOPED_TRACE(w->metaObject()->className());
        // The first chart lacks object 61, so a name taken from the first chart's objects could
        // not be P61.
        ASSERT_EQ(w->CHART->GetPlanet(61), nullptr);
        w->CHART2->AddPlanet(61);
        // g61 and P61 on the page must come from the second chart, which is the one that holds
        // object 61.
        EXPECT_TRUE(rebuildWith(*w, aspects).contains(extra)) << w->CONTENT.TEXT.toStdString();
    }
}

}  // namespace
}  // namespace selvanta::test
