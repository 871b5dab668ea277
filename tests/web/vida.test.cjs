// The end of the program on the page: Alt+X shows the closing lines with a
// button that starts the program again; a fault shows one line, with the
// same button, never a frozen screen.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

test('the program ends on the page', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    await t.test('Alt+X, then the button starts it again', async () => {
      const esperado = c.headless('colas', 'acerca-de');
      const p = await c.abre(b, url, 'colas');
      await c.paso(p, 'tecla Alt+Digit1');
      await c.paso(p, 'tecla KeyN');
      await c.paso(p, 'tecla Alt+KeyX');
      let e = await c.estado(p);
      assert.ok(!e.viva);
      assert.strictEqual(e.despedida, esperado.despedida);
      assert.ok(await p.$eval('#final', (f) => !f.hidden && document.activeElement.id === 'otra'));
      assert.ok(await p.$eval('#marco', (m) => m.offsetParent === null),
                'the screen gave way to the closing lines');
      await p.keyboard.press('Enter');  // the button has the focus
      await c.enCalma(p);
      e = await c.estado(p);
      assert.ok(e.viva);
      assert.strictEqual(c.diferencia(esperado.pasos[0], e.celdas), '', 'a fresh start');
      await c.paso(p, 'tecla F1');
      assert.strictEqual((await c.estado(p)).recibidos, 1, 'keys reach the new program');
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });

    await t.test('a fault is one line on the page', async () => {
      const p = await b.newPage();
      // The page's canvas fails on the program's fourth picture.
      await p.evaluateOnNewDocument(() => {
        let n = 0;
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function(...a) {
          if (++n === 4) throw new Error('el lienzo falló');
          return put.apply(this, a);
        };
      });
      await p.goto(url + 'colas.html');
      await c.enCalma(p);
      for (let i = 0; i < 6 && (await c.estado(p)).viva; ++i) await c.paso(p, i % 2 ? 'tecla Escape' : 'tecla F1');
      const e = await c.estado(p);
      assert.ok(!e.viva, 'the program stopped');
      assert.match(e.aviso, /^El programa se detuvo por un fallo: .*el lienzo falló/);
      assert.ok(!e.aviso.includes('\n'));
      assert.ok(await p.$eval('#otra', (o) => o.offsetParent !== null), 'the button shows');
      await p.close();
    });
  } finally {
    await b.close();
    srv.close();
  }
});
