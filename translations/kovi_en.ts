<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>Dialog</name>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>設定(&amp;1)</source>
        <translation>Set &amp;1...</translation>
    </message>
    <message>
        <source>重心</source>
        <translation>Centre of mass</translation>
    </message>
    <message>
        <source>設定(&amp;2)</source>
        <translation>Set &amp;2...</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ(&amp;O)</source>
        <translation>&amp;Object</translation>
    </message>
    <message>
        <source>設定(&amp;3)</source>
        <translation>Set &amp;3...</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>軌跡を残す(&amp;L)</source>
        <translation>&amp;Leave trails</translation>
    </message>
    <message>
        <source>重心を描画する(&amp;C)</source>
        <translation>Draw &amp;centre of mass</translation>
    </message>
    <message>
        <source>固定表示(&amp;F)</source>
        <translation>&amp;Fixed display</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>描画ﾓｰﾄﾞ</source>
        <translation>Drawing Mode</translation>
    </message>
    <message>
        <source>個数(&amp;N)</source>
        <translation>&amp;Number</translation>
    </message>
    <message>
        <source>万有引力定数(&amp;G)</source>
        <translation>Constant &amp;G</translation>
    </message>
    <message>
        <source>単位時間(&amp;D)</source>
        <translation>&amp;Unit time</translation>
    </message>
    <message>
        <source>位置(&amp;P)</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>速度(&amp;V)</source>
        <translation>&amp;Velocity</translation>
    </message>
    <message>
        <source>質量(&amp;M)</source>
        <translation>&amp;Mass</translation>
    </message>
    <message>
        <source>容積</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>密度(&amp;E)</source>
        <translation>D&amp;ensity</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>運動量</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <source>ｴﾈﾙｷﾞｰ</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>位置の大きさの平均(&amp;P)</source>
        <translation>Mean &amp;position</translation>
    </message>
    <message>
        <source>速度の大きさの平均(&amp;V)</source>
        <translation>Mean &amp;velocity</translation>
    </message>
    <message>
        <source>質量の平均(&amp;M)</source>
        <translation>Mean &amp;mass</translation>
    </message>
    <message>
        <source>色(&amp;C)</source>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>ﾗﾝﾀﾞﾑ-明</source>
        <translation>Random bright</translation>
    </message>
    <message>
        <source>ﾗﾝﾀﾞﾑ-暗</source>
        <translation>Random dark</translation>
    </message>
    <message>
        <source>ﾗﾝﾀﾞﾑ</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>ﾜｰﾙﾄﾞ</source>
        <translation>World</translation>
    </message>
    <message>
        <source>左(&amp;L)</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>上(&amp;T)</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>右(&amp;R)</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>下(&amp;B)</source>
        <translation>&amp;Bottom</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝの位置(&amp;S)</source>
        <translation>&amp;Screen position</translation>
    </message>
    <message>
        <source>目とｽｸﾘｰﾝの距離(&amp;E)</source>
        <translation>&amp;Eye distance</translation>
    </message>
    <message>
        <source>両眼の離れ(&amp;D)</source>
        <translation>Eye se&amp;paration</translation>
    </message>
    <message>
        <source>方向(&amp;I)</source>
        <translation>D&amp;irection</translation>
    </message>
    <message>
        <source>間隔(&amp;T)</source>
        <translation>In&amp;terval</translation>
    </message>
    <message>
        <source>一間隔あたりの回数(&amp;S)</source>
        <translation>Tick&amp;s per interval</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝ</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>ｿﾌﾄﾆﾝｸﾞ長(&amp;S)</source>
        <translation>&amp;Softening length</translation>
    </message>
    <message>
        <source>接触したら合体する(&amp;M)</source>
        <translation>&amp;Merge bodies that touch</translation>
    </message>
    <message>
        <source>物理</source>
        <translation>Physics</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>ﾒﾓﾘが足りないため、実行を中断しました。</source>
        <translation>Not enough memory: the run has been paused.</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み</source>
        <translation>Write as Text Data</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ ﾃﾞｰﾀの読み込み</source>
        <translation>Read Text Data</translation>
    </message>
</context>
<context>
    <name>EnergyGraph</name>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ｴﾈﾙｷﾞｰ</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>全ｴﾈﾙｷﾞｰの相対変化</source>
        <translation>Relative change of the total energy</translation>
    </message>
    <message>
        <source>運動ｴﾈﾙｷﾞｰ</source>
        <translation>Kinetic energy</translation>
    </message>
    <message>
        <source>位置ｴﾈﾙｷﾞｰ</source>
        <translation>Potential energy</translation>
    </message>
    <message>
        <source>全ｴﾈﾙｷﾞｰ</source>
        <translation>Total energy</translation>
    </message>
    <message>
        <source>相対変化</source>
        <translation>Relative change</translation>
    </message>
    <message>
        <source>ｴﾈﾙｷﾞｰ - %1</source>
        <translation>Energy - %1</translation>
    </message>
    <message>
        <source>CSV で保存(&amp;C)...</source>
        <translation>Save as &amp;CSV...</translation>
    </message>
    <message>
        <source>PNG で保存(&amp;P)...</source>
        <translation>Save as &amp;PNG...</translation>
    </message>
    <message>
        <source>%1 を保存できません。
%2</source>
        <translation>%1 cannot be saved.
%2</translation>
    </message>
    <message>
        <source>CSV ﾌｧｲﾙ (*.csv)|*.csv||</source>
        <translation>CSV file (*.csv)|*.csv||</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)|*.png||</source>
        <translation>PNG picture (*.png)|*.png||</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>8の字</source>
        <translation>Figure eight</translation>
    </message>
    <message>
        <source>ﾗｸﾞﾗﾝｼﾞｭの正三角形</source>
        <translation>Lagrange&apos;s triangle</translation>
    </message>
    <message>
        <source>太陽系</source>
        <translation>Solar system</translation>
    </message>
    <message>
        <source>連星をまわる惑星</source>
        <translation>Planet around a binary star</translation>
    </message>
    <message>
        <source>静止した球の崩壊</source>
        <translation>Collapse of a sphere at rest</translation>
    </message>
    <message>
        <source>星団の衝突</source>
        <translation>Colliding clusters</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>ﾒﾓﾘが足りません。</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>このｳｨﾝﾄﾞｳをｱｸﾃｨﾌﾞにする</source>
        <translation>Activate this window</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄ %1 は変更されています。保存しますか?</source>
        <translation>The document %1 has been changed. Save it?</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄ %1 は壊れているか、形式が違うため開けません。</source>
        <translation>The document %1 cannot be opened: it is damaged or of another format.</translation>
    </message>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄ %1 を保存できません。書き込むﾃﾞｰﾀが不正です。</source>
        <translation>The document %1 cannot be saved: the data to write is invalid.</translation>
    </message>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄを開けません。
%1</source>
        <translation>The document cannot be opened.
%1</translation>
    </message>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄを保存できません。
%1</source>
        <translation>The document cannot be saved.
%1</translation>
    </message>
    <message>
        <source>ﾒﾓﾘが足りないため、ﾄﾞｷｭﾒﾝﾄ %1 を開けません。</source>
        <translation>Not enough memory to open the document %1.</translation>
    </message>
    <message>
        <source>ﾒﾓﾘが足りないため、ﾄﾞｷｭﾒﾝﾄ %1 を保存できません。</source>
        <translation>Not enough memory to save the document %1.</translation>
    </message>
    <message>
        <source>数字を入力してください。</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数を入力してください。</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>%1 から %2 までの数字を入力してください。</source>
        <translation>Enter a number from %1 to %2.</translation>
    </message>
    <message>
        <source>正の整数を入力してください。</source>
        <translation>Enter a positive whole number.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>日本語(&amp;J)</source>
        <translation>English(&amp;E)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>新規作成(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>開く(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>最新のﾌｧｲﾙ</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>平行法(&amp;P)</source>
        <translation>&amp;Parallel</translation>
    </message>
    <message>
        <source>交差法(&amp;C)</source>
        <translation>&amp;Cross</translation>
    </message>
    <message>
        <source>ｱﾅｸﾞﾘﾌ(&amp;A)</source>
        <translation>&amp;Anaglyph</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Tool Bar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>立体視の方法(&amp;M)</source>
        <translation>Viewing &amp;Method</translation>
    </message>
    <message>
        <source>言語 - Language(&amp;G)</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(Kovi) (&amp;A)...</source>
        <translation>&amp;About Kovi...</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み(&amp;T)...</source>
        <translation>Write as &amp;Text Data...</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ ﾃﾞｰﾀの読み込み(&amp;E)...</source>
        <translation>&amp;Read Text Data...</translation>
    </message>
    <message>
        <source>拡大(&amp;I)	PageDown</source>
        <translation>Zoom &amp;In	PageDown</translation>
    </message>
    <message>
        <source>縮小(&amp;O)	PageUp</source>
        <translation>Zoom &amp;Out	PageUp</translation>
    </message>
    <message>
        <source>ｼﾌﾄ左(&amp;L)	Left</source>
        <translation>Shift &amp;Left	Left</translation>
    </message>
    <message>
        <source>ｼﾌﾄ上(&amp;P)	Up</source>
        <translation>Shift U&amp;p	Up</translation>
    </message>
    <message>
        <source>ｼﾌﾄ右(&amp;R)	Right</source>
        <translation>Shift &amp;Right	Right</translation>
    </message>
    <message>
        <source>ｼﾌﾄ下(&amp;B)	Down</source>
        <translation>Shift &amp;Down	Down</translation>
    </message>
    <message>
        <source>接近(&amp;A)	Ctrl+Up</source>
        <translation>&amp;Approach	Ctrl+Up</translation>
    </message>
    <message>
        <source>離れる(&amp;W)	Ctrl+Down</source>
        <translation>Re&amp;cede	Ctrl+Down</translation>
    </message>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>中断(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>ﾘｾｯﾄ(&amp;R)</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ(&amp;O)...</source>
        <translation>&amp;Objects...</translation>
    </message>
    <message>
        <source>ﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ(&amp;A)...</source>
        <translation>R&amp;andom Objects...</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝ(&amp;E)...</source>
        <translation>Scr&amp;een...</translation>
    </message>
    <message>
        <source>ﾀｲﾏｰ(&amp;T)...</source>
        <translation>&amp;Timer...</translation>
    </message>
    <message>
        <source>色(&amp;C)...</source>
        <translation>&amp;Colours...</translation>
    </message>
    <message>
        <source>描画ﾓｰﾄﾞ(&amp;D)...</source>
        <translation>&amp;Drawing Mode...</translation>
    </message>
    <message>
        <source>重ねて表示(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>上下に並べて表示(&amp;H)</source>
        <translation>Tile &amp;Stacked</translation>
    </message>
    <message>
        <source>左右に並べて表示(&amp;T)</source>
        <translation>&amp;Tile Side by Side</translation>
    </message>
    <message>
        <source>ｱｲｺﾝの整列(&amp;A)</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;Kovi) (&amp;A)...</source>
        <translation>&amp;About Kovi...</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>ﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ(&amp;H)</source>
        <translation>&amp;Half Side-by-Side</translation>
    </message>
    <message>
        <source>ﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ(&amp;U)</source>
        <translation>Half Over-&amp;Under</translation>
    </message>
    <message>
        <source>ｶﾗｰ ｱﾅｸﾞﾘﾌ(&amp;D)</source>
        <translation>C&amp;olour Anaglyph</translation>
    </message>
    <message>
        <source>目の幅の平行法(&amp;E)</source>
        <translation>Parallel at the &amp;Eyes&apos; Width</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾙ(&amp;E)</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞｰ ｶﾞｲﾄﾞ(&amp;G)...</source>
        <translation>User&apos;s &amp;Guide...</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾙはありません</source>
        <translation>No examples</translation>
    </message>
    <message>
        <source>物理(&amp;Y)...</source>
        <translation>Ph&amp;ysics...</translation>
    </message>
    <message>
        <source>ﾌｨｯﾄ(&amp;F)	Ctrl+F</source>
        <translation>&amp;Fit	Ctrl+F</translation>
    </message>
    <message>
        <source>全画面(&amp;U)	F11</source>
        <translation>F&amp;ull Screen	F11</translation>
    </message>
    <message>
        <source>両眼を離す(&amp;E)	Ctrl+Right</source>
        <translation>&amp;Eyes Wider	Ctrl+Right</translation>
    </message>
    <message>
        <source>両眼を寄せる(&amp;N)	Ctrl+Left</source>
        <translation>Eyes &amp;Narrower	Ctrl+Left</translation>
    </message>
    <message>
        <source>軌跡を保つ(&amp;K)</source>
        <translation>&amp;Keep Trails</translation>
    </message>
    <message>
        <source>開始/中断(&amp;G)	F5</source>
        <translation>Start/Pa&amp;use	F5</translation>
    </message>
    <message>
        <source>1ｽﾃｯﾌﾟ進める(&amp;N)	F10</source>
        <translation>&amp;Next Step	F10</translation>
    </message>
    <message>
        <source>最高速で実行(&amp;F)</source>
        <translation>&amp;Fastest Run</translation>
    </message>
    <message>
        <source>ﾘｰﾄﾞｱｳﾄ(&amp;D)</source>
        <translation>Clock and Energ&amp;y Readouts</translation>
    </message>
    <message>
        <source>ｴﾈﾙｷﾞｰ ｸﾞﾗﾌ(&amp;Y)</source>
        <translation>Energy Grap&amp;h</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>時間 %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>ﾒｯｾｰｼﾞ %1</source>
        <translation>Messages %1</translation>
    </message>
    <message>
        <source>%1 回/秒</source>
        <translation>%1 ticks/s</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ %1</source>
        <translation>Bodies %1</translation>
    </message>
    <message>
        <source>ｴﾈﾙｷﾞｰ %1 (%2)</source>
        <translation>Energy %1 (%2)</translation>
    </message>
    <message>
        <source>ｴﾈﾙｷﾞｰの相対変化が %1 を超えました。近接遭遇に対して時間の刻みが長すぎます。ｵﾌﾞｼﾞｪｸﾄの単位時間を短くするか、物理でｿﾌﾄﾆﾝｸﾞを設定してください。</source>
        <translation>The relative change of the energy is past %1: the step is too long for a close encounter. A shorter unit time (Objects) or a softening length (Physics) helps.</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み
ﾃｷｽﾄ書き込み</source>
        <translation>Write the document as text data
Write text</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ ﾃﾞｰﾀの読み込み
ﾃｷｽﾄ読み込み</source>
        <translation>Read text data into the document
Read text</translation>
    </message>
    <message>
        <source>表示:拡大
拡大</source>
        <translation>View: zoom in
Zoom in</translation>
    </message>
    <message>
        <source>表示:縮小
縮小</source>
        <translation>View: zoom out
Zoom out</translation>
    </message>
    <message>
        <source>表示:上へのｼﾌﾄ
ｼﾌﾄ上</source>
        <translation>View: shift up
Shift up</translation>
    </message>
    <message>
        <source>表示:右へのｼﾌﾄ
ｼﾌﾄ右</source>
        <translation>View: shift right
Shift right</translation>
    </message>
    <message>
        <source>表示:下へのｼﾌﾄ
ｼﾌﾄ下</source>
        <translation>View: shift down
Shift down</translation>
    </message>
    <message>
        <source>表示:接近
接近</source>
        <translation>View: approach
Approach</translation>
    </message>
    <message>
        <source>表示:離れる
離れる</source>
        <translation>View: recede
Recede</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄの設定
ｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>Set up the objects
Objects</translation>
    </message>
    <message>
        <source>ﾗﾝﾀﾞﾑにｵﾌﾞｼﾞｪｸﾄを発生
ﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>Make objects at random
Random objects</translation>
    </message>
    <message>
        <source>開始
開始</source>
        <translation>Start
Start</translation>
    </message>
    <message>
        <source>中断
中断</source>
        <translation>Pause
Pause</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝの設定
ｽｸﾘｰﾝ</source>
        <translation>Set up the screen
Screen</translation>
    </message>
    <message>
        <source>ﾀｲﾏｰの設定
ﾀｲﾏｰ</source>
        <translation>Set up the timer
Timer</translation>
    </message>
    <message>
        <source>色の設定
色</source>
        <translation>Set the colours
Colours</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄの位置のﾘｾｯﾄ
ﾘｾｯﾄ</source>
        <translation>Reset the positions of the objects
Reset</translation>
    </message>
    <message>
        <source>描画ﾓｰﾄﾞの設定
描画ﾓｰﾄﾞ</source>
        <translation>Set the drawing mode
Drawing mode</translation>
    </message>
    <message>
        <source>表示:左右の図を平行法で見る (左目用の図が左)
平行法</source>
        <translation>View: see the two pictures by parallel viewing (the left eye&apos;s on the left)
Parallel</translation>
    </message>
    <message>
        <source>表示:左右の図を入れ替えて交差法で見る (右目用の図が左)
交差法</source>
        <translation>View: see the two pictures swapped, by cross viewing (the right eye&apos;s on the left)
Cross</translation>
    </message>
    <message>
        <source>表示:赤青ﾒｶﾞﾈ用の1枚の図で見る (赤が左目用)
ｱﾅｸﾞﾘﾌ</source>
        <translation>View: see one picture for red-cyan glasses (red for the left eye)
Anaglyph</translation>
    </message>
    <message>
        <source>表示:ﾒﾆｭｰやﾀﾞｲｱﾛｸﾞの言語を切り替える
言語</source>
        <translation>View: change the language of the menus and dialogs
Language</translation>
    </message>
    <message>
        <source>ﾚﾃﾞｨ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>新規にﾌｧｲﾙを作成
新規ﾌｧｲﾙ</source>
        <translation>Create a new file
New file</translation>
    </message>
    <message>
        <source>既存のﾌｧｲﾙを開く
開く</source>
        <translation>Open an existing file
Open</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを閉じる
閉じる</source>
        <translation>Close the active file
Close</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを保存
保存</source>
        <translation>Save the active file
Save</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙに名前を付けて保存
名前をつけて保存</source>
        <translation>Save the active file under a new name
Save as</translation>
    </message>
    <message>
        <source>指定のﾌｧｲﾙを開く</source>
        <translation>Open this file</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列
ｱｲｺﾝの整列</source>
        <translation>Arrange icons at the bottom of the window
Arrange icons</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳを重ねて表示
重ねて表示</source>
        <translation>Arrange the windows overlapping
Cascade</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳを上下に並べて表示
上下に並べて表示</source>
        <translation>Arrange the windows one above the other
Tile stacked</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳを左右に並べて表示
左右に並べて表示</source>
        <translation>Arrange the windows side by side
Tile side by side</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示
ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Show the program information, version and copyright
About</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示
終了</source>
        <translation>Quit the application; asks to save the files
Exit</translation>
    </message>
    <message>
        <source>次のｳｨﾝﾄﾞｳに切り替える
次ﾍﾟｰｼﾞ</source>
        <translation>Switch to the next window
Next pane</translation>
    </message>
    <message>
        <source>前のｳｨﾝﾄﾞｳに切り替える
前ﾍﾟｰｼﾞ</source>
        <translation>Switch to the previous window
Previous pane</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰの表示/非表示
ﾂｰﾙ ﾊﾞｰの表示/非表示</source>
        <translation>Show or hide the tool bar
Show or hide the tool bar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示
ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示</source>
        <translation>Show or hide the status bar
Show or hide the status bar</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>数字を入力してください。</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数を入力してください。</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>%1 から %2 までの数字を入力してください。</source>
        <translation>Enter a number from %1 to %2.</translation>
    </message>
    <message>
        <source>正の整数を入力してください。</source>
        <translation>Enter a positive whole number.</translation>
    </message>
    <message>
        <source>表示:左右の図を半分の幅にして1枚に並べる (3Dﾃﾚﾋﾞ用、左目用が左)
ﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ</source>
        <translation>View: the two pictures at half width side by side in one (for 3-D televisions, the left eye&apos;s on the left)
Half side-by-side</translation>
    </message>
    <message>
        <source>表示:左右の図を半分の高さにして1枚に重ねる (3Dﾃﾚﾋﾞ用、左目用が上)
ﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ</source>
        <translation>View: the two pictures at half height one over the other in one (for 3-D televisions, the left eye&apos;s on top)
Half over-under</translation>
    </message>
    <message>
        <source>表示:赤青ﾒｶﾞﾈ用の色付きの1枚の図で見る (赤が左目用)
ｶﾗｰ ｱﾅｸﾞﾘﾌ</source>
        <translation>View: see one coloured picture for red-cyan glasses (red for the left eye)
Colour anaglyph</translation>
    </message>
    <message>
        <source>表示:左右の図を両眼の幅 (63 mm) に並べて平行法で見る
目の幅の平行法</source>
        <translation>View: see the two pictures side by side at the eyes&apos; width (63 mm) by parallel viewing
Parallel at the eyes&apos; width</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く
ｻﾝﾌﾟﾙを開く</source>
        <translation>Open the example as a new untitled document
Open example</translation>
    </message>
    <message>
        <source>Kovi の使い方をﾕｰｻﾞｰ ｶﾞｲﾄﾞで見る
ﾕｰｻﾞｰ ｶﾞｲﾄﾞ</source>
        <translation>Read how to use Kovi in the user&apos;s guide
User&apos;s guide</translation>
    </message>
    <message>
        <source>Kovi ﾕｰｻﾞｰ ｶﾞｲﾄﾞ</source>
        <translation>Kovi User&apos;s Guide</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞｰ ｶﾞｲﾄﾞが見つかりません。Kovi をｲﾝｽﾄｰﾙし直してください。</source>
        <translation>The user&apos;s guide cannot be found. Install Kovi again.</translation>
    </message>
    <message>
        <source>重力のｿﾌﾄﾆﾝｸﾞと接触したｵﾌﾞｼﾞｪｸﾄの合体の設定
物理</source>
        <translation>Set the softening of gravity and the merging of objects that touch
Physics</translation>
    </message>
    <message>
        <source>表示:ﾜｰﾙﾄﾞをｵﾌﾞｼﾞｪｸﾄ全体が見える大きさに合わせる
ﾌｨｯﾄ</source>
        <translation>View: fit the world to show every object
Fit</translation>
    </message>
    <message>
        <source>表示:ｳｨﾝﾄﾞｳの図を画面全体に表示 (Esc で戻る)
全画面</source>
        <translation>View: show the window&apos;s pictures on the whole screen (Esc goes back)
Full screen</translation>
    </message>
    <message>
        <source>表示:両眼の間隔を 10% 広げる
両眼を離す</source>
        <translation>View: set the eyes 10% further apart
Eyes wider</translation>
    </message>
    <message>
        <source>表示:両眼の間隔を 10% 狭める
両眼を寄せる</source>
        <translation>View: set the eyes 10% closer together
Eyes narrower</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ %1
質量 %2
位置 (%3, %4, %5)
速度 (%6, %7, %8)
速さ %9
重心からの距離 %10</source>
        <translation>Object %1
Mass %2
Position (%3, %4, %5)
Velocity (%6, %7, %8)
Speed %9
Distance from the centre of mass %10</translation>
    </message>
    <message>
        <source>表示:拡大、縮小、ｼﾌﾄ、ﾌｨｯﾄ、ｻｲｽﾞ変更のあとも軌跡を残す
軌跡を保つ</source>
        <translation>View: keep the trails through a zoom, a shift, a fit and a resize
Keep Trails</translation>
    </message>
    <message>
        <source>中断中なら開始し、実行中なら中断する
開始/中断</source>
        <translation>Start the run when paused, pause it when running
Start/Pause</translation>
    </message>
    <message>
        <source>中断中にﾀｲﾏｰ ﾒｯｾｰｼﾞ1回分だけ進めて描画する
1ｽﾃｯﾌﾟ</source>
        <translation>While paused, advance by one timer message and draw it
Next Step</translation>
    </message>
    <message>
        <source>ﾀｲﾏｰの間隔を待たずに、計算が終わるたびに次の計算をする
最高速で実行</source>
        <translation>Start each tick as soon as the last one is computed, without waiting for the timer
Fastest Run</translation>
    </message>
    <message>
        <source>表示:ｽﾃｰﾀｽ ﾊﾞｰに時間、ﾒｯｾｰｼﾞ数、毎秒の回数、ｵﾌﾞｼﾞｪｸﾄ数、ｴﾈﾙｷﾞｰを表示
ﾘｰﾄﾞｱｳﾄ</source>
        <translation>View: show the clock, the messages, the ticks per second, the bodies and the energy in the status bar
Readouts</translation>
    </message>
    <message>
        <source>表示:運動、位置、全ｴﾈﾙｷﾞｰとその変化をｸﾞﾗﾌで表示
ｴﾈﾙｷﾞｰ ｸﾞﾗﾌ</source>
        <translation>View: a graph of the kinetic, potential and total energy and its change
Energy graph</translation>
    </message>
</context>
</TS>
