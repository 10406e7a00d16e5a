<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ClipHome</name>
    <message>
        <source>No copy could be written in %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 went as soon as it was written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsSheet</name>
    <message>
        <source>Speaker placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet and inches, centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-X (Left To Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-Z (Front to Back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Height Standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Height Sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height from Floor to Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… (%1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomPlan</name>
    <message>
        <source>Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear left speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear right speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear left speaker, where a side wall has an opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear right speaker, where a side wall has an opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front left speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front right speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the left wall, %2 from the front wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midway between the side walls, %1 from the back wall (Result 4); %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the left wall (Result %2), level with the seat; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the right wall (Result %2), level with the seat; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the seat (Result 5), 30 degrees %2 of straight ahead; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight ahead of the seat, between the front left and right speakers; %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A room %1 wide, %2 deep and %3 high, seen from above and from the side. The speakers stand %4 above the floor (Result 3); you sit at %5 and stand at %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room has no width: enter its width from left to right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room has no depth: enter its depth from front to back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room has no height: enter the height from floor to ceiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seat and the rear speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rear speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rear speakers placed for an opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The front speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would stand %2 outside the side walls: the room is narrower than this rule expects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would stand %2 in front of the front wall: the room is shorter than this rule expects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would stand %2 behind the back wall: the room is shorter than this rule expects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would hang %2 above the ceiling: the ceiling is lower than this rule expects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would stand %2 below the floor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RL 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomPlanWindow</name>
    <message>
        <source>Filled squares: the speakers. Outlined squares (RL 2, RR 2): the rear speakers&apos; places where a side wall has an opening (Result 2). A Quad set uses the same places without the centre speaker and the subwoofer; the subwoofer may stand anywhere in the room.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sonavista::ui::ClipHandOver</name>
    <message>
        <source>This copy of the program carries no test clip.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sonavista::ui::MeasurementWindow</name>
    <message>
        <source>Quorvalent Quad and 5.1 Sonavista is an Easy Way to Setup a Basic Speaker Placement in any Size Room... Give Feedback to feedback@sonavista.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-X (Left To Right) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-Z (Front to Back) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Height Standing :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Height Sitting :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height from Floor to Ceiling :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing of the inside corner of a room seen from above. The corner is marked 0; the floor edge running to the left ends at X, the room&apos;s width from left to right; the floor edge running to the right ends at Z, its depth from front to back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the speaker placements for these measurements in the results window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR Code B2FFF0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Only Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not taken: an entry holds at most %1 characters. The entry keeps what it had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvalent Sonavista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large to read as a length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read as a length: type inches, or a number with ft, in, cm, mm or m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sonavista::ui::ResultsSheetMenu</name>
    <message>
        <source>The print module %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Results as PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Results…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Results as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be saved as &quot;%1&quot;:
%2

Nothing was written there. Please choose another folder or name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is not available:
%1

Save Results as PDF still works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be printed to &quot;%1&quot;:
%2

Nothing was written there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sonavista::ui::ResultsWindow</name>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance of Rear Left/Rear Right with Respect to the wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If One or both of the Rear Speakers side walls have an opening like windows or doors, or any obstraction the adjusted distance with respect to the wall is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of Front and Rear Speakers with respect to the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat Position is in the Middle of the Two Rear Speakers. The Distance with respect to the back wall would be :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal Distance of The Front Left and Right Speakers with respect to the Seat Position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Center Speaker is placed parallel to the front speakers and in the middle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LFE(Subwoofer) can be placed anywhere in the room, it is not directional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Youre System Cannot Identify This File, Please Open with Media Player 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A home-cinema room seen from above and behind the seat: a screen between the front speakers, further speakers at the sides and a green ring around the listening area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 5.1 layout seen from above. At the front wall the screen, the front speakers L and R and the centre speaker C between them; near the back the rear speakers Ls and Rs; the subwoofer beside the seat in the middle. Result 1 and 2 run from each side wall to its rear speaker, Result 3 is the height of the front and rear speakers, Result 4 runs from the seat to the back wall and Result 5 from the seat to each front speaker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test clip 6_Channel_ID.wma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A six-channel clip in which each speaker names itself in turn. Double-click to play it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the six-channel test clip in the desktop&apos;s media player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Room P&amp;lan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop could not open the test clip.
It is at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test clip could not be written out for the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sonavista::ui::RoomPlanView</name>
    <message>
        <source>Room plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sonavista::ui::RoomPlanWindow</name>
    <message>
        <source>Room Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan shows the last room that could be drawn: an entry or a result is not a number yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan is drawn once every entry and result is a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything fits the room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Feet and inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metres and centimetres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sonavista::ui::SplashWindow</name>
    <message>
        <source>5.1 and Quad Sonavista Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A home-cinema room with a screen, speakers and a lit listening area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonavista emblem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sonavista::ui::ValueLabel</name>
    <message>
        <source>Result %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result %1 in inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result %1 in feet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
